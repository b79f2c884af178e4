#pragma once
// The system calls by which the profile store puts a change on disk: the
// writes of the new content to its temporary file, the flushes (of that file,
// and of the directory after the rename), and the rename or link that puts
// the file in place. The store calls them through this table, so that a test
// can watch their order; the program never changes it.

#include <sys/types.h>

namespace profilestore {

struct SystemCalls {
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*link)(const char* from, const char* to);
};

// The table in use; the real calls unless a test has replaced entries.
SystemCalls& systemCalls();
// The real calls.
const SystemCalls& realSystemCalls();

}  // namespace profilestore
