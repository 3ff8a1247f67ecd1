// The local snapshot browser over a month of snapshot records of real JPEGs, on the core that the
// event search benchmark started: the time from "Search" to the first page drawn, the time of a
// page flip, and how many thumbnails were decoded, each judged against its goal.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <ctime>
#include <string>

#include "BusinessInterfaceMgr.h"
#include "DiskSpace.h"
#include "DisplayPicture.h"
#include "FileMgr.h"
#include "ModelManager.h"
#include "PageInfo.h"
#include "Singleton.h"
#include "BenchVerdicts.h"
#include "EventSearchBench.h"
#include "UiCoreFixture.h"

using namespace Kestrel;

namespace {
// The page's picture labels.
int Labels(const CPicLabelList* list)
{
    QList<CPicLabel*> labels;
    list->GetPicLabels(&labels);
    return int(labels.size());
}

// The labels that decoded a picture of their own (a label without one shows the placeholder).
int Decoded(const CPicLabelList* list)
{
    QList<CPicLabel*> labels;
    list->GetPicLabels(&labels);
    int decoded = 0;
    for (const CPicLabel* label : labels)
    {
        decoded += label->GetPicPath().isEmpty() ? 0 : 1;
    }
    return decoded;
}
}  // namespace

void RunLocalCaptureBench(KestrelUiTest::CCoreFixture& core, int records)
{
    {
        CBusinessInterfaceMgr facade;
        CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = &facade;
        CSingleton<CModelManager>::Instance()->Init();

        // One real JPEG, copied under every record's name; a month of records, newest first.
        const QString folder = GetSnapshotPicPath();
        QDir().mkpath(folder);
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString first = folder + QStringLiteral("/shot-0.jpg");
        image.save(first, "JPG");
        const unsigned stream = core.Streams().front()->GetLSH();
        const long now = long(time(nullptr));
        for (int i = 0; i < records; ++i)
        {
            const QString path = folder + QStringLiteral("/shot-%1.jpg").arg(i);
            if (i > 0)
            {
                QFile::copy(first, path);
            }
            CSingleton<CFileMgr>::Instance()->AddSnapshotFile(7, stream, now - long(i) * (28L * 86400 / records),
                                                              QStringLiteral("shot-%1.jpg").arg(i).toStdString(),
                                                              path.toStdString(), unsigned(QFileInfo(path).size()));
        }

        CDisplayPicture page;
        page.resize(1024, 768);
        page.show();
        CHandle<CGroup> group = core.Group();
        page.SetPictureGroup(group);
        page.FilterBar().m_pEditStartDateTime->setDateTime(QDateTime::currentDateTime().addDays(-29));
        QCoreApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        page.OnSearch();
        page.repaint();
        const qint64 firstPageMs = timer.elapsed();
        const int shown = page.RecordCount();
        const int decodedFirst = Decoded(page.PicList());
        const unsigned pages = page.PicList()->PageCount();

        timer.restart();
        page.PicList()->OnShowPage(2);
        page.repaint();
        const qint64 flipMs = timer.elapsed();
        const int decodedSecond = Decoded(page.PicList());

        const int perPage = Labels(page.PicList());
        std::printf("records found             %d (of %d)\n", shown, records);
        std::printf("pages                     %u of %d pictures\n", pages, perPage);
        std::printf("search to first page      %lld ms (goal < 500 ms): %s\n", static_cast<long long>(firstPageMs),
                    KestrelBench::Judge(firstPageMs < 500));
        std::printf("page flip                 %lld ms (goal < 100 ms): %s\n", static_cast<long long>(flipMs),
                    KestrelBench::Judge(flipMs < 100));
        std::printf(
            "thumbnails decoded        %d on the first page, %d on the second (goal: the shown page's only): %s\n",
            decodedFirst, decodedSecond,
            KestrelBench::Judge(decodedFirst > 0 && decodedFirst <= perPage && decodedSecond > 0 &&
                                decodedSecond <= perPage));
        CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
        CSingleton<CModelManager>::Instance()->Clear();
    }
}
