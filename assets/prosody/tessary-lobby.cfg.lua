-- A Prosody server for Tessary's online play: a lobby room where players
-- meet, invite each other and play. Debian: apt install prosody, copy this
-- file to /etc/prosody/conf.d/tessary-lobby.cfg.lua, replace example.org
-- by your server's name, give it a certificate (prosodyctl cert import
-- /etc/letsencrypt/live, or your own authority's), and restart Prosody.
-- Players sign in as name@example.org with their password alone: Tessary
-- finds the server by its SRV record (_xmpp-client._tcp.example.org) or the
-- name itself, asks the server's service discovery for its group-chat
-- service (the Component below, which Prosody lists as one of
-- example.org's items) and enters the room of the fixed name "tessary"
-- there: tessary@rooms.example.org.

-- Encryption is never optional: Tessary refuses a server without TLS.
c2s_require_encryption = true
s2s_require_encryption = true
-- Other servers must show a valid certificate to reach our players
-- (federation: players on two servers can still play each other).
s2s_secure_auth = true

-- Passwords are stored as salted SCRAM hashes, never in the clear; only
-- SCRAM is offered for signing in.
authentication = "internal_hashed"
disable_sasl_mechanisms = { "PLAIN", "DIGEST-MD5" }

-- Messages for absent players must not be kept: a game text delivered at
-- the next sign-in belongs to a game that is long over.
modules_disabled = { "offline" }

-- Pings keep the connections of idle players alive and let a client notice
-- a dead server.
modules_enabled = { "ping", "register", "limits" }

-- In-band registration: players create their account from the game
-- ("Create Account"), which shows this server's own form: its
-- instructions and every field it asks for, e.g.
--   additional_registration_fields = { "email+" }   -- "+": required
--   registration_instructions = "Choose a name, a password and give an e-mail address." Switch it off for a private server and add accounts
-- with: prosodyctl adduser name@example.org
allow_registration = true
-- At most one new account per address every ten minutes.
min_seconds_between_registrations = 600

-- Bandwidth a client may use; a game needs a few hundred bytes a second.
limits = {
    c2s = { rate = "10kb/s", burst = "2s" },
    s2sin = { rate = "30kb/s", burst = "2s" },
}

VirtualHost "example.org"
    -- certificate = "/etc/prosody/certs/example.org.crt"
    -- key = "/etc/prosody/certs/example.org.key"

-- The lobby. Rooms show each occupant's full address to everyone
-- (non-anonymous), so that an invitation goes straight to the player; that
-- address is what other servers see of a player anyway when they invite.
Component "rooms.example.org" "muc"
    muc_room_default_public_jids = true
    muc_room_default_persistent = true
    -- The first to enter creates the room, ready at once (not locked).
    muc_room_locking = false
    -- Prosody 0.12 hides new rooms from the service's discovery unless
    -- they are public; the lobby should be seen by any client.
    muc_room_default_public = true
    -- Only the server's admins create rooms; make the lobby (tessary@
    -- this service) once with any client, or let the first player create
    -- it by leaving this off.
    -- restrict_room_creation = "local"
    max_history_messages = 20
