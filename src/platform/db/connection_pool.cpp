#include "platform/db/connection_pool.h"

#include <QFile>
#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>

#include <deque>
#include <mutex>
#include <vector>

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

// Takes out of the list every kept connection whose file has changed since,
// for the caller to close outside the lock. A few stat calls: cheap beside
// the keying a reopening saves.
void takeStale(std::deque<Kept>& list, std::vector<sqlite3*>& stale)
{
    for (auto it = list.begin(); it != list.end();) {
        FileStamp now;
        if (stampOf(it->path, &now) && now == it->stamp) {
            ++it;
            continue;
        }
        stale.push_back(it->handle);
        it = list.erase(it);
    }
}

void closeEach(const std::vector<sqlite3*>& handles)
{
    for (sqlite3* h : handles)
        sqlite3_close_v2(h);
}

} // namespace

sqlite3* take(const QString& path, const QByteArray& identity)
{
    sqlite3* found = nullptr;
    std::vector<sqlite3*> stale;
    {
        std::lock_guard lock(poolMutex());
        auto& list = kept();
        takeStale(list, stale);
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->path != path || it->identity != identity)
                continue;
            found = it->handle;
            list.erase(it);
            break;
        }
    }
    closeEach(stale);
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
    std::vector<sqlite3*> closing;
    {
        std::lock_guard lock(poolMutex());
        auto& list = kept();
        takeStale(list, closing);
        list.push_front({handle, path, identity, stamp});
        if (list.size() > kKept) {
            closing.push_back(list.back().handle);
            list.pop_back();
        }
    }
    closeEach(closing);
}

void dropStale()
{
    std::vector<sqlite3*> stale;
    {
        std::lock_guard lock(poolMutex());
        takeStale(kept(), stale);
    }
    closeEach(stale);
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
