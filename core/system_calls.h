#ifndef ZP_CORE_SYSTEM_CALLS_H_
#define ZP_CORE_SYSTEM_CALLS_H_

#include <cstddef>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// The system calls by which the file layer writes files, each passing the
// fault seam of core/file_faults, so a test can kill a save at any of them.
// They behave as the calls of the same name (-1 and errno on failure).
namespace zp::sys {

int Open(const std::string& path, int flags, mode_t mode = 0);
int Close(int fd);
ssize_t Read(int fd, void* data, std::size_t size);
// pread: at offset, leaving the file position; several threads may read
// one file so at once.
ssize_t ReadAt(int fd, void* data, std::size_t size, off_t offset);
ssize_t Write(int fd, const void* data, std::size_t size);
off_t Seek(int fd, off_t offset, int whence);
int Sync(int fd);
int Truncate(int fd, off_t length);
// Reserves room up to length without changing the file's size.
int Reserve(int fd, off_t length);
int ChangeMode(int fd, mode_t mode);
int ChangeOwner(int fd, uid_t owner, gid_t group);
int Lock(int fd, int operation);
int Rename(const std::string& from, const std::string& to);
int Unlink(const std::string& path);
// mkostemp: name ends in "XXXXXX", which becomes the unique part.
int MakeTemporary(std::string& name, int flags);
int Stat(const std::string& path, struct stat& st);
int LinkStat(const std::string& path, struct stat& st);
int FileStat(int fd, struct stat& st);
ssize_t ReadLink(const std::string& path, char* buffer, std::size_t size);

}  // namespace zp::sys

#endif  // ZP_CORE_SYSTEM_CALLS_H_
