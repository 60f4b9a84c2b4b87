#pragma once
// The per-user registry: hierarchical keys holding named string and 32-bit values, stored as one JSON
// file per root key under $XDG_CONFIG_HOME/varsitex/. Key and value names compare without regard to case
// (a name keeps the spelling it was first written with). Every write takes a lock on a file beside the
// store, re-reads what another program may have written meanwhile and replaces the store atomically, so
// the main program and the launcher can write at the same time. Readers never see half a file.

#include <QString>
#include <QVariant>
#include <optional>

namespace vtx::platform {

enum class RootKey { ClassesRoot, CurrentUser };

class Registry {
public:
    // Result codes of the operations, numbered as the Windows registry numbers them.
    enum Error : long {
        Success = 0,
        NotFound = 2,      // no such key or value
        AccessDenied = 5,  // the store cannot be written
        Busy = 170,        // another program held the lock too long
        CannotRead = 1012, // the store file cannot be read
        Corrupt = 1015,    // the store file is not a store
    };

    // Creates the key (and the keys above it) and sets a string value; "" names the key's default value.
    static long writeString(RootKey root, const QString &keyPath, const QString &valueName, const QString &data);
    static long writeDword(RootKey root, const QString &keyPath, const QString &valueName, quint32 data);
    // A string value as QString, a 32-bit value as quint32; nullopt with NotFound when the key or the value
    // is missing, or with the read error.
    static std::optional<QVariant> readValue(RootKey root, const QString &keyPath, const QString &valueName,
                                             long *error = nullptr);
    static bool keyExists(RootKey root, const QString &keyPath, long *error = nullptr);
    // Deletes one value; NotFound when the key or the value is missing.
    static long deleteValue(RootKey root, const QString &keyPath, const QString &valueName);

    // Gathers the writes to one root key into a single replacement of its file: the lock is held from
    // beginBatch to commitBatch (the other program waits), reads see the gathered values, and the file
    // changes all at once or not at all. beginBatch gives the error every write would meet instead;
    // batches nest, and the outermost commit writes.
    static long beginBatch(RootKey root);
    static long commitBatch(RootKey root);
    static bool inBatch(RootKey root);

    // A store file that cannot be read (damaged, empty, or something else in its place) can be set aside
    // for the run: reads and writes then work on a copy in memory, starting empty, and the file stays as
    // it is. Once writes are let through, the next write replaces the file whole with that copy; when
    // the replacement fails, that write reports it and the copy goes on in memory.
    // check gives Success, or the error a read of the file meets.
    static long check(RootKey root);
    static void setAside(RootKey root);
    static void letWritesThrough(RootKey root);

    // What a result code means, for messages.
    static QString errorText(long error);
    // What went wrong with a write of the root key's store that gave `error`, for messages: the system's own
    // reason where it gave one ("No space left on device"), else errorText.
    static QString failureText(RootKey root, long error);
    // Whether the last write of the root key's store failed and none succeeded since (a value written again
    // unchanged writes nothing, and tells nothing).
    static bool writesFailing(RootKey root);
    // The file that holds a root key, for messages.
    static QString storeFile(RootKey root);
    // The folder of the store; tests point it at a temporary folder (empty goes back to the default).
    static QString storeFolder();
    static void setStoreFolder(const QString &folder);
};

} // namespace vtx::platform
