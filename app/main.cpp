#include "ui/frmTable.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TTableForm form;
    form.show();
    return app.exec();
}
