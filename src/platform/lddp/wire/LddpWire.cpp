#include "LddpWire.h"

#include <cstring>

namespace lddpwire {
size_t BodySize(uint32_t operation)
{
    switch (operation)
    {
        case OP_MODIFY_NET:
            return sizeof(NetParamBody);
        case OP_ACTIVATE:
            return sizeof(ActivateBody);
        case OP_RESET_CODE:
            return sizeof(ResetCodeBody);
        case OP_RESET_KEYFILE:
            return sizeof(ResetKeyFileBody);
        case OP_GET_CONFIG:
            return sizeof(GetConfigBody);
        default:
            return 0;
    }
}

Header MakeHeader(uint8_t type, uint32_t sequence, uint32_t length)
{
    Header header{};
    header.magic = kMagic;
    header.version = kVersion;
    header.type = type;
    header.sequence = sequence;
    header.length = length;
    return header;
}

bool CheckDatagram(const uint8_t* data, size_t size, Header* header, const uint8_t** payload)
{
    if (!data || size < sizeof(Header) || size > kMaxDatagram)
    {
        return false;
    }
    memcpy(header, data, sizeof(Header));
    if (header->magic != kMagic || header->version != kVersion || header->reserved != 0 ||
        header->length != size - sizeof(Header))
    {
        return false;
    }
    *payload = data + sizeof(Header);
    return true;
}

bool CopyText(char* out, size_t outSize, const char* field, size_t fieldSize)
{
    if (outSize == 0)
    {
        return false;
    }
    const size_t length = strnlen(field, fieldSize);
    const size_t copied = length < outSize - 1 ? length : outSize - 1;
    memcpy(out, field, copied);
    memset(out + copied, 0, outSize - copied);
    return length < fieldSize;
}

void PutText(char* field, size_t fieldSize, const char* text)
{
    memset(field, 0, fieldSize);
    if (text && fieldSize > 0)
    {
        const size_t length = strnlen(text, fieldSize - 1);
        memcpy(field, text, length);
    }
}
}  // namespace lddpwire
