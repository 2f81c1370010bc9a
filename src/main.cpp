#include "platform/services/services.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installRealServices();
    return 0;
}
