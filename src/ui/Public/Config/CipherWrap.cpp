#include "CipherWrap.h"

#include <QCryptographicHash>

#include <cstring>

#include "EncpyLoader.h"

int ENCRYPT_GetKey(const char* text, int textLength, unsigned char* record, int recordSize)
{
    if (record == nullptr || recordSize != EncpyLoader::kKeyRecordSize || textLength < 0 ||
        (text != nullptr && textLength >= 1 && textLength <= 20))
    {
        return -1;
    }
    QByteArray material;
    if (text == nullptr || textLength == 0)
    {
        material = EncpyLoader::Instance()->GetDefaultKeyText();
        material.append('\0');
    }
    else
    {
        material = QByteArray(text, textLength);
    }
    // SHA-256 in counter mode: block i is the hash of a label, the counter byte and the text.
    for (int block = 0; block < recordSize / 32; ++block)
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(QByteArrayView("KestrelLinkKey"));
        const char counter = static_cast<char>(block);
        hash.addData(QByteArrayView(&counter, 1));
        hash.addData(material);
        const QByteArray digest = hash.result();
        std::memcpy(record + block * 32, digest.constData(), 32);
    }
    return 0;
}
