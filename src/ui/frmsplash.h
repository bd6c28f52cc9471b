// The start-up banner.
#pragma once

#include <QWidget>

class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();
};
