/*
 * Wraps the save database in a folder lock and a recovery path. Loading takes the lock, reads the
 * save and refreshes the good copy from it; a damaged save is moved aside and the good copy is
 * read instead. Writing goes to a database that stays open between successful writes. Failures
 * while loading stop the game's start, whereas failures while writing are thrown as save errors
 * for the caller to retry.
 */
#include "platform/storage/save_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/base/log.h"
#include "platform/storage/save_file.h"

namespace ink {
namespace {

/// The files of one database. The main one is last, so that it never goes while its log stays behind.
constexpr const char* kDatabaseSuffixes[] = {"-wal", "-shm", ""};

bool Exists(const std::string& path) {
  // With an error code, a path that cannot be examined reads as absent instead of throwing.
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

SaveFolder::SaveFolder(std::string folder) : folder(std::move(folder)) {}

SaveFolder::~SaveFolder() {
  // The database closes before the lock is released, so another copy cannot get in while this one
  // is still finishing.
  file.reset();
  if (lock >= 0) close(lock);
}

std::string SaveFolder::PathOf(std::string_view name) const { return fmt::format("{}/{}", folder, name); }

bool SaveFolder::Lock() {
  if (lock >= 0) return true;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Locking the folder itself needs no right to write, and the lock ends with the process however that ends.
  lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock < 0) return false;
  // LOCK_NB returns at once instead of waiting. Only EWOULDBLOCK means that another holder exists;
  // other errors, as from a file system without locks, do not stop the game.
  if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    Fail("another copy of the game is using the save in {}", folder);
  }
  return true;
}

SaveFolder::Contents SaveFolder::Load() {
  // errno is still the one left by the failed open() in Lock().
  if (!Lock() && errno == EACCES && Exists(folder)) Fail("cannot read the save in {}: permission denied", folder);
  if (!Exists(PathOf(kSave))) return Restore();
  try {
    SavedValues values = SaveFile::Read(PathOf(kSave));
    // Reached only after the whole save was read and checked, so a damaged save cannot replace the
    // good copy.
    KeepGoodCopy(values);
    return {std::move(values)};
  } catch (const SaveError& error) {
    if (!error.damaged) Fail("cannot read the save {}", error.what());
    Log::Error(fmt::format("the save is damaged: {}", error.what()));
  }
  // Set before the move, which clears it only on success; if the move fails, Write() tries it
  // again before touching the save.
  damaged = true;
  MoveDamagedSaveAside();
  return Restore();
}

SaveFolder::Contents SaveFolder::Restore() const {
  if (!Exists(PathOf(kGoodCopy))) return {};
  try {
    Contents contents{SaveFile::Read(PathOf(kGoodCopy)), true};
    Log::Warning(fmt::format("restored the last good copy of the save from {}", PathOf(kGoodCopy)));
    return contents;
  } catch (const SaveError& error) {
    if (!error.damaged) Fail("cannot read the copy of the save {}", error.what());
    Log::Error(fmt::format("the copy of the save is damaged too: {}", error.what()));
    return {};
  }
}

void SaveFolder::KeepGoodCopy(const SavedValues& values) const {
  const std::string copy = PathOf(kGoodCopy);
  const std::string draft = copy + ".new";
  std::error_code error;
  // Remains of an interrupted draft would mix old keys into the new copy, since the write below
  // does not clear the table first.
  for (const char* suffix : kDatabaseSuffixes) std::filesystem::remove(draft + suffix, error);
  try {
    // The temporary SaveFile is destroyed at the end of this statement, so the draft is closed
    // before its files are renamed.
    SaveFile(draft).Write(values, false);
  } catch (const SaveError& failure) {
    Log::Warning(fmt::format("cannot copy the save: {}", failure.what()));
    return;
  }
  for (const char* suffix : kDatabaseSuffixes) {
    // The old copy's log must not be left beside the new main file. A draft log that does not
    // exist merely makes the rename fail, which is ignored.
    if (*suffix != '\0') std::filesystem::remove(copy + suffix, error);
    std::filesystem::rename(draft + suffix, copy + suffix, error);
  }
}

void SaveFolder::MoveDamagedSaveAside() {
  std::string aside;
  // Finds the first free number: with save.damaged-1.db present, it takes 2. The empty name forces
  // the first pass.
  for (int number = 1; aside.empty() || Exists(aside); ++number)
    aside = PathOf(fmt::format("save.damaged-{}.db", number));
  for (const char* suffix : kDatabaseSuffixes) {
    std::error_code error;
    if (Exists(PathOf(kSave) + suffix)) std::filesystem::rename(PathOf(kSave) + suffix, aside + suffix, error);
    if (error) return;
  }
  damaged = false;
  Log::Warning(fmt::format("the damaged save is kept as {}", aside));
}

void SaveFolder::Write(const SavedValues& changes, bool clearFirst) {
  if (!Lock()) throw SaveError(fmt::format("cannot make the folder {}", folder), false);
  if (damaged) MoveDamagedSaveAside();
  if (damaged) throw SaveError(fmt::format("cannot move {} aside", PathOf(kSave)), false);
  // A failure closes the file, which rolls the transaction back; the next try opens it anew.
  std::unique_ptr<SaveFile> open = file ? std::move(file) : std::make_unique<SaveFile>(PathOf(kSave));
  open->Write(changes, clearFirst);
  file = std::move(open);
}

}  // namespace ink
