// How long a grade list takes with both lists real (the grader window's
// and the grade card's), for totals of 999 and 32767.
#include "GraderFunctions.h"
#include "benchutil.h"
#include "frmMake.h"
#include "recorders.h"

#include <QApplication>
#include <QLineEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestApp quillbox;
    quillbox.start();
    quillbox.ctx->windows.show(WindowId::Make);
    quillbox.ctx->windows.show(WindowId::Card);
    auto &make = quillbox.ctx->windows.get<frmMake>();
    for (const auto &[total, runs] : {std::pair{999, 41}, std::pair{32767, 11}}) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            make.txtTotalNum->setText(QString::number(total));
            ms.push_back(timeMs([&] { GraderFunctions::BuildGradeList(*quillbox.ctx); }));
            QApplication::processEvents(); // the lists are painted between runs, untimed
        }
        std::printf("BuildGradeList total %5d: median %.2f ms (min %.2f, max %.2f, %d runs)\n", total, median(ms),
                    *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), runs);
    }
    return quillbox.messages.shown.size() == 0 ? 0 : 1;
}
