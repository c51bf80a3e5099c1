// The baseline of the start-up benchmark: a Qt program that shows one
// window holding a label and a button, in the desktop's own font, and ends
// once it is on screen (its first paint), reporting as the Quillbox child
// does.
#include "benchutil.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(377, 244);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("A label"), &window));
    layout->addWidget(new QPushButton(QStringLiteral("A button"), &window));
    ReportWhenPainted(&window);
    window.show();
    return app.exec();
}
