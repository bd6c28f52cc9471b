<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <source>%n box(es)</source>
        <translation>
            <numerusform>%n box</numerusform>
            <numerusform>%n boxes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmLearn</name>
    <message numerus="yes">
        <source>&lt;p&gt;Then try the %n exercise(s) on the board: draw a line with the mouse.&lt;/p&gt;</source>
        <translation>
            <numerusform>&lt;p&gt;Then try the %n exercise on the board: draw a line with the mouse.&lt;/p&gt;</numerusform>
            <numerusform>&lt;p&gt;Then try the %n exercises on the board: draw a line with the mouse.&lt;/p&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmReview</name>
    <message numerus="yes">
        <source>Start (%n lines given)</source>
        <translation>
            <numerusform>Start (%n line given)</numerusform>
            <numerusform>Start (%n lines given)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1. %2: %3, takes %n box(es)</source>
        <translation>
            <numerusform>%1. %2: %3, takes %n box</numerusform>
            <numerusform>%1. %2: %3, takes %n boxes</numerusform>
        </translation>
    </message>
</context>
</TS>
