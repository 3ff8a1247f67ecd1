#include "KXLddp.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "KXSecureLink.h"
#include "LddpDiscovery.h"
#include "LddpExchange.h"
#include "LddpWire.h"

namespace {
thread_local uint32_t t_lastError = LDDP_NOERROR;

kxlddp::CLddpDiscovery& Discovery()
{
    static kxlddp::CLddpDiscovery discovery;
    return discovery;
}

int Result(uint32_t error)
{
    t_lastError = error;
    return error == LDDP_NOERROR ? 1 : 0;
}

// A C string argument of at most maxLength bytes, read no further than one byte past that.
bool BoundedText(const char* text, size_t maxLength, std::string* out)
{
    if (!text)
    {
        return false;
    }
    const size_t length = strnlen(text, maxLength + 1);
    if (length > maxLength)
    {
        return false;
    }
    out->assign(text, length);
    return true;
}

// Runs an exchange with the responder that announced the device.
uint32_t Exchange(uint32_t kind, const std::string& target, uint32_t operation, const void* body,
                  const std::string& password, lddpwire::ResultBody* result)
{
    kxlddp::ExchangeRequest request;
    request.operation = operation;
    request.targetKind = kind;
    request.target = target;
    if (target.empty() || !Discovery().FindResponder(kind, target, &request.responder))
    {
        return LDDP_NO_DEVICE;
    }
    request.timeoutMs = kxlddp::GetLddpSettings().requestTimeoutMs;
    request.password = password;
    const uint8_t* bytes = static_cast<const uint8_t*>(body);
    request.body.assign(bytes, bytes + lddpwire::BodySize(operation));
    const uint32_t error = kxlddp::RunExchange(request, result);
    kxwire::Cleanse(&request.password[0], request.password.size());
    return error;
}
}  // namespace

int LDDP_Start_V30(LDDP_DEVICE_CALLBACK callback, int /*flags*/, void* user)
{
    return Result(Discovery().Start(callback, user, kxlddp::GetLddpSettings()));
}

int LDDP_SendInquiry()
{
    return Result(Discovery().Inquire());
}

int LDDP_Stop()
{
    Discovery().Stop();
    return Result(LDDP_NOERROR);
}

int LDDP_ModifyDeviceNetParam(const char* mac, const char* password, const tagLDDP_NET_PARAM* param)
{
    std::string macText;
    std::string passwordText;
    if (!param || !BoundedText(mac, lddpwire::kTextSize - 1, &macText) || !BoundedText(password, 64, &passwordText))
    {
        return Result(LDDP_PARAMETER_ERROR);
    }
    lddpwire::NetParamBody body{};
    static_assert(sizeof(body.params) == sizeof(*param), "the request is the body's parameters");
    memcpy(&body.params, param, sizeof(*param));
    lddpwire::ResultBody result;
    const uint32_t error =
        Exchange(lddpwire::TARGET_MAC, macText, lddpwire::OP_MODIFY_NET, &body, passwordText, &result);
    kxwire::Cleanse(&passwordText[0], passwordText.size());
    return Result(error);
}

int LDDP_ActivateDevice(const char* serial, const char* password)
{
    std::string serialText;
    std::string passwordText;
    if (!BoundedText(serial, 47, &serialText) || !BoundedText(password, 16, &passwordText) || passwordText.empty())
    {
        return Result(LDDP_PARAMETER_ERROR);
    }
    lddpwire::ActivateBody body{};
    memcpy(body.password, passwordText.data(), passwordText.size());
    kxwire::Cleanse(&passwordText[0], passwordText.size());
    lddpwire::ResultBody result;
    const uint32_t error = Exchange(lddpwire::TARGET_SERIAL, serialText, lddpwire::OP_ACTIVATE, &body, "", &result);
    kxwire::Cleanse(&body, sizeof(body));
    return Result(error);
}

int LDDP_ResetDefaultPasswd(const char* serial, const char* securityCode)
{
    std::string serialText;
    std::string code;
    if (!BoundedText(serial, 47, &serialText) || !BoundedText(securityCode, 127, &code) || code.empty())
    {
        return Result(LDDP_PARAMETER_ERROR);
    }
    lddpwire::ResetCodeBody body{};
    memcpy(body.code, code.data(), code.size());
    kxwire::Cleanse(&code[0], code.size());
    lddpwire::ResultBody result;
    const uint32_t error = Exchange(lddpwire::TARGET_SERIAL, serialText, lddpwire::OP_RESET_CODE, &body, "", &result);
    kxwire::Cleanse(&body, sizeof(body));
    return Result(error);
}

int LDDP_ResetPasswd(const char* serial, const tagLDDP_RESET_PARAM* param)
{
    std::string serialText;
    if (!param || !BoundedText(serial, 47, &serialText))
    {
        return Result(LDDP_PARAMETER_ERROR);
    }
    lddpwire::ResetKeyFileBody body{};
    const size_t pathLength = strnlen(param->szFilePath, sizeof(param->szFilePath));
    if (pathLength == 0 || pathLength == sizeof(param->szFilePath))
    {
        return Result(LDDP_FILE_ERROR);
    }
    // The new password may fill its 16 bytes without a terminator.
    memcpy(body.password, param->szPassword, strnlen(param->szPassword, sizeof(param->szPassword)));
    const std::string path(param->szFilePath, pathLength);
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
    {
        kxwire::Cleanse(&body, sizeof(body));
        return Result(LDDP_FILE_ERROR);
    }
    const size_t read = fread(body.answer, 1, sizeof(body.answer), file);
    const bool more = fgetc(file) != EOF;
    const bool failed = ferror(file) != 0;
    fclose(file);
    if (more || failed || read == 0)
    {
        kxwire::Cleanse(&body, sizeof(body));
        return Result(LDDP_FILE_ERROR);
    }
    body.answerLength = static_cast<uint32_t>(read);
    lddpwire::ResultBody result;
    const uint32_t error =
        Exchange(lddpwire::TARGET_SERIAL, serialText, lddpwire::OP_RESET_KEYFILE, &body, "", &result);
    kxwire::Cleanse(&body, sizeof(body));
    return Result(error);
}

int LDDP_GetDeviceConfig(const char* serial, uint32_t command, const void* /*in*/, uint32_t /*inSize*/, void* out,
                         uint32_t outSize)
{
    std::string serialText;
    if (!BoundedText(serial, 47, &serialText) || !out || command != LDDP_CONFIG_KEYFILE)
    {
        return Result(LDDP_PARAMETER_ERROR);
    }
    if (outSize < sizeof(tagLDDP_KEY_FILE))
    {
        return Result(LDDP_BUFFER_SMALL);
    }
    lddpwire::GetConfigBody body{};
    body.command = command;
    lddpwire::ResultBody result;
    const uint32_t error = Exchange(lddpwire::TARGET_SERIAL, serialText, lddpwire::OP_GET_CONFIG, &body, "", &result);
    if (error != LDDP_NOERROR)
    {
        return Result(error);
    }
    tagLDDP_KEY_FILE keyFile{};
    keyFile.dwLength = result.length;
    memcpy(keyFile.byContent, result.data, result.length);
    memcpy(out, &keyFile, sizeof(keyFile));
    return Result(LDDP_NOERROR);
}

uint32_t LDDP_GetLastError()
{
    return t_lastError;
}
