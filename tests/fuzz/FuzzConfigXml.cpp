// The XML readers of the program folder's files. The first byte picks the reader: 0 "Setup.xml",
// 1 "config2.xml", 2 "CustomizeTool.xml", 3 "ClientRestore.xml"; the rest is the file's content.
#include "ClientConfigMgr.h"
#include "ClientRestoreMgr.h"
#include "CustomConfigMgr.h"
#include "EncpyLoader.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRect>
#include <QString>

#include <unistd.h>

#include <cstdlib>

namespace {
// The path is fixed on the first call and carries the process id, so fuzzers running side by side
// do not overwrite each other's file.
QString InputPath()
{
    static const QString path = QDir::tempPath() + QStringLiteral("/kestrel-fuzz-config-%1.xml").arg(::getpid());
    return path;
}

// Truncation keeps the tail of a longer earlier input out of this one. The file closes on return,
// before a reader opens it.
bool WriteInput(const uint8_t* data, size_t size)
{
    QFile file(InputPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        return false;
    }
    return file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Two fixed screens side by side, so results do not depend on the displays of the machine.
    ClientRestoreMgr::SetScreenSource([] {
        ClientRestoreMgr::ScreenLayout layout;
        layout.geometries = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        return layout;
    });
    InputPath();  // made before the handler is registered, so it outlives the handler
    std::atexit([] { QFile::remove(InputPath()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An input of one byte is valid and gives an empty file. If writing fails the input is
    // skipped, not reported.
    if (size < 1 || !WriteInput(data + 1, size - 1))
    {
        return 0;
    }
    const QString path = InputPath();
    switch (data[0] % 4)
    {
        case 0:
        {
            ClientConfigMgr setup;
            if (setup.LoadConfigXml(path))
            {
                for (int key = 0; key < 4; ++key)
                {
                    // A null result is accepted here, so a document need not provide all four
                    // keys.
                    if (ClientConfig* config = setup.GetClientConfig(key))
                    {
                        config->GetIntValue();
                    }
                }
                setup.GetDeviceCodec();
                setup.GetDBToolName();
                setup.GetAesKey();
                setup.GetAesVector();
            }
            setup.Clear();
            break;
        }
        case 1:
        {
            // This loader is one instance shared by all inputs, unlike the local readers in the
            // other cases. Without the Clear at the end, keys of one input could reach the next.
            EncpyLoader* loader = EncpyLoader::Instance();
            loader->LoadKeyXml(path);
            unsigned char block[EncpyLoader::kLocalConfigSize] = {};
            // Runs whether or not the load succeeded, so the key configuration left by a refused
            // file is applied too.
            EncpyLoader::ApplyKeyConfig(block, sizeof(block), loader->GetKeyConfig());
            loader->Clear();
            break;
        }
        case 2:
        {
            CCustomConfigMgr custom;
            custom.LoadCustomXml(path);
            // The bound is inclusive; a key numbered above it would not be read here.
            for (int key = 0; key <= CCustomConfigMgr::CUSTOM_MAX_ROAD_TRAFFIC_DEVICE; ++key)
            {
                custom.GetCustomValue(static_cast<CCustomConfigMgr::CustomKey>(key));
            }
            break;
        }
        default:
        {
            ClientRestoreMgr restore;
            if (restore.LoadXml(path))
            {
                // The count is fixed and not taken from the file, so indexes beyond what a short
                // file holds are asked for as well.
                for (int i = 0; i < 64; ++i)
                {
                    restore.GetAvailableReaderProperty(i);
                }
                restore.GetYByScreenNum(1, 100);
                restore.GetPointByScreenNum(1, QPoint(10, 10));
            }
            break;
        }
    }
    return 0;
}
