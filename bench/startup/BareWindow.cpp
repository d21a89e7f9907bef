// The floor of the start-up measurement: a bare Qt 6 program that shows one
// empty main window, built with the benchmark's compiler and flags.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    return app.exec();
}
