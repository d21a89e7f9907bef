#include "data/FileTypeGroup1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    FileTypeGroup1::Build();
    QApplication app(argc, argv);
    return 0;
}
