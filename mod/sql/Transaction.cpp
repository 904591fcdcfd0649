#include "mod/sql/Transaction.h"

#include "mod/sql/DataBase.h"

namespace SQL {

// Savepoints nest where BEGIN does not, and a name means the innermost savepoint that bears it.
Transaction::Transaction(DataBase& database)
    : _database(database), _locked(database._lock), _open(database._run("SAVEPOINT scope")) {}

Transaction::~Transaction() {
    if (_open) _database._run("ROLLBACK TO scope; RELEASE scope");
}

bool Transaction::commit() {
    if (!_open || !_database._run("RELEASE scope")) return false;
    _open = false;
    return true;
}

}  // namespace SQL
