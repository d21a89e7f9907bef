// The floors of the start-up measurement: a bare Qt 6 program that shows one
// main window, built with the benchmark's compiler and flags. Given
// "WIDTHxHEIGHT", it shows the window at that size, so that its first frame
// fills as many pixels as the program's; given a text as well, the window
// shows it in one label in the system font, and so reads the font
// configuration and Qt's font database first, as any program with a caption
// must.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstdio>

int main(int argc, char* argv[])
{
    int width = 0;
    int height = 0;
    const bool sized = argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) == 2;
    const char* text = argc > 2 ? argv[2] : nullptr;
    QApplication app(argc, argv);
    QMainWindow window;
    if (text)
        window.setCentralWidget(new QLabel(QString::fromLocal8Bit(text)));
    if (sized)
        window.resize(width, height);
    window.show();
    return app.exec();
}
