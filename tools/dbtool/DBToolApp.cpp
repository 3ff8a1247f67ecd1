#include "DBToolApp.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "RevUziVersion.h"

namespace KestrelDBTool {
namespace {
const char kUsage[] =
    "usage: RevUziApp -update -level=<n> <source> <target> | -compress <file> <archive.zip> | "
    "-decompress <archive.zip> <folder>";

std::string ZipError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

struct ZipCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

bool ParseLevel(const std::string& arg, unsigned int& level)
{
    const std::string prefix = "-level=";
    if (arg.compare(0, prefix.size(), prefix) != 0 || arg.size() == prefix.size() || arg.size() > prefix.size() + 9)
    {
        return false;
    }
    level = 0;
    for (size_t i = prefix.size(); i < arg.size(); ++i)
    {
        if (arg[i] < '0' || arg[i] > '9')
        {
            return false;
        }
        level = level * 10 + static_cast<unsigned int>(arg[i] - '0');
    }
    return true;
}

// The entry's path parts; false for a name that is empty, absolute or climbs out with "..".
bool SplitEntryName(const std::string& name, std::vector<std::string>& parts)
{
    parts.clear();
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':'))
    {
        return false;
    }
    std::string part;
    for (size_t i = 0; i <= name.size(); ++i)
    {
        char c = i < name.size() ? name[i] : '/';
        if (c == '/' || c == '\\')
        {
            if (part == "..")
            {
                return false;
            }
            if (!part.empty() && part != ".")
            {
                parts.push_back(part);
            }
            part.clear();
        }
        else if (c == '\0')
        {
            return false;
        }
        else
        {
            part += c;
        }
    }
    return !parts.empty();
}

bool WriteAll(int fd, const char* data, size_t length)
{
    while (length > 0)
    {
        ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n <= 0)
        {
            return false;
        }
        data += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

// Creates a folder level that the unpacking owns; an existing one must be a real folder.
bool MakeOwnDir(const std::string& path)
{
    if (mkdir(path.c_str(), S_IRWXU) == 0)
    {
        return true;
    }
    struct stat st;
    return errno == EEXIST && lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsEmptyDir(const std::string& path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    {
        return false;
    }
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(path.c_str()), closedir);
    if (!dir)
    {
        return false;
    }
    while (struct dirent* entry = readdir(dir.get()))
    {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
        {
            return false;
        }
    }
    return true;
}
}  // namespace

int Run(const std::vector<std::string>& args, std::string& message)
{
    message.clear();
    if (args.empty())
    {
        message = kUsage;
        return EXIT_TOOL_USAGE;
    }
    const std::string& command = args[0];
    if (command == "-update")
    {
        unsigned int level = 0;
        if (args.size() != 4 || !ParseLevel(args[1], level))
        {
            message = kUsage;
            return EXIT_TOOL_USAGE;
        }
        Kestrel::CDBApp app;
        if (!app.ImportData(args[2], args[3], level))
        {
            message = "update failed: " + app.m_strErrorMsg;
            return EXIT_TOOL_TRANSFER_FAILED;
        }
        return EXIT_TOOL_OK;
    }
    if (command == "-compress" && args.size() == 3)
    {
        return Compress(args[1], args[2], message);
    }
    if (command == "-decompress" && args.size() == 3)
    {
        return Decompress(args[1], args[2], kDefaultUnpackLimit, message);
    }
    if (command == "-fromwren")
    {
        message = "-fromwren: converting an .mdb database file is not supported by this tool.";
        return EXIT_TOOL_UNSUPPORTED;
    }
    message = kUsage;
    return EXIT_TOOL_USAGE;
}

int Compress(const std::string& file, const std::string& archive, std::string& message)
{
    struct stat st;
    if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    {
        message = "compress: not a file: " + file;
        return EXIT_TOOL_ARCHIVE_FAILED;
    }
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!zip)
    {
        message = "compress: cannot create " + archive + ": " + ZipError(error);
        return EXIT_TOOL_ARCHIVE_FAILED;
    }
    zip_source_t* source = zip_source_file(zip.get(), file.c_str(), 0, -1);
    std::string name = file.substr(file.find_last_of('/') + 1);
    if (source == nullptr || zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0)
    {
        message = std::string("compress: ") + zip_strerror(zip.get());
        zip_source_free(source);
        return EXIT_TOOL_ARCHIVE_FAILED;
    }
    // libzip writes the archive beside its name and renames it over an old one only when whole.
    if (zip_close(zip.get()) != 0)
    {
        message = std::string("compress: ") + zip_strerror(zip.get());
        const int system = zip_error_code_system(zip_get_error(zip.get()));
        if (system > 0 && zip_error_system_type(zip_get_error(zip.get())) == ZIP_ET_SYS)
        {
            message += " [errno " + std::to_string(system) + "]";
        }
        return EXIT_TOOL_ARCHIVE_FAILED;
    }
    zip.release();
    chmod(archive.c_str(), S_IRUSR | S_IWUSR);
    return EXIT_TOOL_OK;
}

int Decompress(const std::string& archive, const std::string& folder, uint64_t limit, std::string& message)
{
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open(archive.c_str(), ZIP_RDONLY, &error));
    if (!zip)
    {
        message = "decompress: cannot open " + archive + ": " + ZipError(error);
        return EXIT_TOOL_ARCHIVE_FAILED;
    }
    zip_int64_t count = zip_get_num_entries(zip.get(), 0);

    // Every entry is checked before anything is written.
    uint64_t declared = 0;
    for (zip_int64_t i = 0; i < count; ++i)
    {
        zip_stat_t st;
        std::vector<std::string> parts;
        if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || st.name == nullptr ||
            !SplitEntryName(st.name, parts))
        {
            message = std::string("decompress: refused entry ") + (st.name != nullptr ? st.name : "?");
            return EXIT_TOOL_ENTRY_REFUSED;
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(zip.get(), static_cast<zip_uint64_t>(i), 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX)
        {
            mode_t type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
            if (type != 0 && type != S_IFREG && type != S_IFDIR)
            {
                message = std::string("decompress: refused link or special entry ") + st.name;
                return EXIT_TOOL_ENTRY_REFUSED;
            }
        }
        if ((st.valid & ZIP_STAT_SIZE) != 0)
        {
            declared += st.size;
            if (declared > limit)
            {
                message = "decompress: the archive unpacks to more than the allowed size";
                return EXIT_TOOL_TOO_LARGE;
            }
        }
    }

    struct stat folderStat;
    if (lstat(folder.c_str(), &folderStat) == 0)
    {
        if (!IsEmptyDir(folder))
        {
            message = "decompress: the target exists and is not an empty folder: " + folder;
            return EXIT_TOOL_ARCHIVE_FAILED;
        }
    }
    else if (mkdir(folder.c_str(), S_IRWXU) != 0)
    {
        message = "decompress: cannot create " + folder + ": " + std::strerror(errno);
        return EXIT_TOOL_ARCHIVE_FAILED;
    }

    std::string base = folder;
    if (base.back() != '/')
    {
        base += '/';
    }
    uint64_t written = 0;
    std::vector<char> buffer(1 << 16);
    for (zip_int64_t i = 0; i < count; ++i)
    {
        zip_stat_t st;
        std::vector<std::string> parts;
        zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &st);
        SplitEntryName(st.name, parts);
        bool isDir = st.name[std::strlen(st.name) - 1] == '/';
        std::string path = base;
        for (size_t p = 0; p + 1 < parts.size(); ++p)
        {
            path += parts[p];
            if (!MakeOwnDir(path))
            {
                message = "decompress: cannot create " + path;
                return EXIT_TOOL_ARCHIVE_FAILED;
            }
            path += '/';
        }
        path += parts.back();
        if (isDir)
        {
            if (!MakeOwnDir(path))
            {
                message = "decompress: cannot create " + path;
                return EXIT_TOOL_ARCHIVE_FAILED;
            }
            continue;
        }
        std::unique_ptr<zip_file_t, ZipFileCloser> in(zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0));
        if (!in)
        {
            message = std::string("decompress: ") + zip_strerror(zip.get());
            return EXIT_TOOL_ARCHIVE_FAILED;
        }
        int out = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (out < 0)
        {
            message = "decompress: cannot create " + path + ": " + std::strerror(errno);
            return EXIT_TOOL_ARCHIVE_FAILED;
        }
        int result = EXIT_TOOL_OK;
        for (;;)
        {
            zip_int64_t n = zip_fread(in.get(), buffer.data(), buffer.size());
            if (n < 0)
            {
                message = std::string("decompress: ") + zip_file_strerror(in.get());
                result = EXIT_TOOL_ARCHIVE_FAILED;
                break;
            }
            if (n == 0)
            {
                break;
            }
            written += static_cast<uint64_t>(n);
            if (written > limit)
            {
                message = "decompress: the archive unpacks to more than the allowed size";
                result = EXIT_TOOL_TOO_LARGE;
                break;
            }
            if (!WriteAll(out, buffer.data(), static_cast<size_t>(n)))
            {
                message = "decompress: cannot write " + path;
                result = EXIT_TOOL_ARCHIVE_FAILED;
                break;
            }
        }
        if (close(out) != 0 && result == EXIT_TOOL_OK)
        {
            message = "decompress: cannot write " + path;
            result = EXIT_TOOL_ARCHIVE_FAILED;
        }
        if (result != EXIT_TOOL_OK)
        {
            unlink(path.c_str());
            return result;
        }
    }
    return EXIT_TOOL_OK;
}
}  // namespace KestrelDBTool
