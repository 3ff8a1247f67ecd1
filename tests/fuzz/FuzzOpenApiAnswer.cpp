// Cloud open API answers: the body parsed as the request manager parses it, then read the way each
// operation reads it. A member of the wrong type may only end in a std::exception (the operations
// catch those); anything else escaping, or a crash, is a fault.
#include "OpenAPIRequestMgr.h"

#include <json/json.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {
void Text(const Json::Value& object, const char* name)
{
    const Json::Value& member = object[name];
    if (!member.isNull())
    {
        member.asString();
    }
}

void Unsigned(const Json::Value& object, const char* name)
{
    const Json::Value& member = object[name];
    if (!member.isNull())
    {
        member.asUInt();
    }
}

// Each read runs on its own so that one throwing read does not hide the next.
template <typename F>
void Step(F&& read)
{
    try
    {
        read();
    }
    catch (const std::exception&)
    {
    }
    catch (...)
    {
        std::fprintf(stderr, "non-standard exception from an answer read\n");
        std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Json::Value root;
    if (!Kestrel::ParseOpenApiAnswer(reinterpret_cast<const char*>(data), size, root))
    {
        return 0;
    }
    // Server time and user information: result.code and result.data.
    Step([&] { Kestrel::OpenApiAnswerCode(root["result"]["code"]); });
    Step([&] { root["result"]["data"]["serverTime"].asInt64(); });
    Step([&] {
        Text(root["result"]["data"], "userId");
        Text(root["result"]["data"], "userName");
    });
    // Area list, device look-up and device pages: code, data, page.total.
    Step([&] { Kestrel::OpenApiAnswerCode(root["code"]); });
    Step([&] { Kestrel::OpenApiDeviceOf(root["data"]); });
    Step([&] {
        for (const Json::Value& element : root["data"])
        {
            Unsigned(element, "id");
            Text(element, "name");
            Text(element, "region");
            Unsigned(element, "telephoneCode");
        }
    });
    Step([&] {
        for (const Json::Value& element : root["data"])
        {
            Kestrel::OpenApiDeviceOf(element);
            Text(element, "domain");
        }
    });
    Step([&] { Unsigned(root["page"], "total"); });
    return 0;
}
