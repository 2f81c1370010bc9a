#include "platform/db/connection_pool.h"

#include <QFile>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>

#include <deque>
#include <mutex>

namespace db::pool {

namespace {

constexpr size_t kKept = 4;

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileStamp& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec
               && modified.tv_nsec == o.modified.tv_nsec;
    }
};

bool stampOf(const QString& path, FileStamp* out)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    *out = {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    return true;
}

struct Kept {
    sqlite3* handle;
    QString path;
    QByteArray identity;
    FileStamp stamp;
};

// Never destroyed: connections held by program-wide variables close while
// the program ends, after function-local statics are gone.
std::mutex& poolMutex()
{
    static auto* m = new std::mutex;
    return *m;
}

std::deque<Kept>& kept()
{
    static auto* list = new std::deque<Kept>;
    return *list;
}

} // namespace

sqlite3* take(const QString& path, const QByteArray& identity)
{
    sqlite3* found = nullptr;
    sqlite3* stale = nullptr;
    {
        std::lock_guard lock(poolMutex());
        auto& list = kept();
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->path != path || it->identity != identity)
                continue;
            FileStamp now;
            if (stampOf(path, &now) && now == it->stamp)
                found = it->handle;
            else
                stale = it->handle;
            list.erase(it);
            break;
        }
    }
    if (stale)
        sqlite3_close_v2(stale);
    return found;
}

void keep(sqlite3* handle, const QString& path, const QByteArray& identity)
{
    FileStamp stamp;
    // Inside a transaction the connection holds locks and uncommitted work:
    // never kept.
    if (identity.isEmpty() || !sqlite3_get_autocommit(handle) || !stampOf(path, &stamp)) {
        sqlite3_close_v2(handle);
        return;
    }
    // The keyed connection is kept with its decrypted pages: the next window
    // on the file, often the same one opened again, finds its index and rows
    // without decrypting them anew. They stay within the one budget, and a
    // rest cuts them as any idle cache's (page_cache.h).
    sqlite3* evicted = nullptr;
    {
        std::lock_guard lock(poolMutex());
        auto& list = kept();
        list.push_front({handle, path, identity, stamp});
        if (list.size() > kKept) {
            evicted = list.back().handle;
            list.pop_back();
        }
    }
    if (evicted)
        sqlite3_close_v2(evicted);
}

int keptCount()
{
    std::lock_guard lock(poolMutex());
    return int(kept().size());
}

void closeAll()
{
    std::deque<Kept> list;
    {
        std::lock_guard lock(poolMutex());
        list.swap(kept());
    }
    for (const Kept& k : list)
        sqlite3_close_v2(k.handle);
}

} // namespace db::pool
