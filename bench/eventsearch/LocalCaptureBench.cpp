// The local snapshot browser over a month of 5000 snapshot records of real JPEGs (the core and the
// emulated DVR as the UI tests start them). Prints the time from "Search" to the first page drawn,
// the time of a page flip, and how many thumbnails were decoded, each beside its goal. Run by hand
// (offscreen works):
//   bench_localcapture [--records N]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "BusinessInterfaceMgr.h"
#include "DiskSpace.h"
#include "DisplayPicture.h"
#include "FileMgr.h"
#include "ModelManager.h"
#include "PageInfo.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"

using namespace Kestrel;

namespace {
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

int main(int argc, char** argv)
{
    int records = 5000;
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], "--records") == 0)
        {
            records = std::atoi(argv[i + 1]);
        }
    }
    KestrelTest::SetUpProgramDir();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    KestrelUiTest::CCoreFixture core;
    KestrelUiTest::CCoreOptions options;
    options.devices = {"DVR-Lobby"};
    std::string error;
    if (!core.Start(options, &error))
    {
        std::fprintf(stderr, "core did not start: %s\n", error.c_str());
        return 1;
    }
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
            CSingleton<CFileMgr>::Instance()->AddSnapshotFile(
                7, stream, now - long(i) * (28L * 86400 / records), QStringLiteral("shot-%1.jpg").arg(i).toStdString(),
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

        std::printf("records found             %d (of %d)\n", shown, records);
        std::printf("pages                     %u\n", pages);
        std::printf("search to first page      %lld ms (goal < 500 ms)\n", static_cast<long long>(firstPageMs));
        std::printf("page flip                 %lld ms (goal < 100 ms)\n", static_cast<long long>(flipMs));
        std::printf("thumbnails decoded        %d on the first page, %d on the second (goal: the shown page's only)\n",
                    decodedFirst, decodedSecond);
        CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
        CSingleton<CModelManager>::Instance()->Clear();
    }
    core.Stop();
    return 0;
}
