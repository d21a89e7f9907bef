// The floor of the start-up measurement: a bare Qt 6 program that shows one
// empty main window, built with the benchmark's compiler and flags. Given
// "WIDTHxHEIGHT", it shows the window at that size, so that its first frame
// fills as many pixels as the program's.
#include <QApplication>
#include <QMainWindow>

#include <cstdio>

int main(int argc, char* argv[])
{
    int width = 0;
    int height = 0;
    const bool sized = argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) == 2;
    QApplication app(argc, argv);
    QMainWindow window;
    if (sized)
        window.resize(width, height);
    window.show();
    return app.exec();
}
