#pragma once

#include "mod/core/FSync.h"

namespace SQL {

class DataBase;

/// Makes the statements of a scope one change: all of them after commit(), none when the scope is left without it
/// or the process dies first. Holds the database's lock for its whole life. May be nested; an inner commit becomes
/// final with the outermost one.
class Transaction {
public:
    explicit Transaction(DataBase& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    /// False when the changes could not be stored; they are then taken back at the end of the scope.
    bool commit();

private:
    DataBase& _database;
    FSync::Stack _locked;
    bool _open;
};

}  // namespace SQL
