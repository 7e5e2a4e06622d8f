// Player: the members its debug dump lists, in declaration order.
#include "player/Player.h"

// Builds the table of names and member pointers through which the debug dump reads a player. The
// table is made on the first call and shared by later ones, so it holds no player's values; these
// are read from whichever player the table is applied to. Entries of one kind go through getter
// methods, the others point straight at data members.
const MemberList<Player>& Player::Members() {
    // A local static is initialised once, even if several threads arrive together. The compiler
    // checks the member pointers but not the quoted names, so renaming a member means changing its
    // label by hand. A new member of Player stays out of the table until it gets an entry here:
    // property for a value that comes from a getter, such as money, and field for a plain data
    // member, such as income.
    static const MemberList<Player> members = MemberList<Player>("Player")
                                                  .property("cellsPassed", &Player::cellsPassed)
                                                  .property("yearsPassed", &Player::yearsPassed)
                                                  .property("money", &Player::money)
                                                  .property("cashflow", &Player::cashflow)
                                                  .property("isBankrupt", &Player::isBankrupt)
                                                  .property("allMoney", &Player::allMoney)
                                                  .property("mood", &Player::mood)
                                                  .property("salary", &Player::salary)
                                                  .field("isBot", &Player::isBot)
                                                  .field("cellIndex", &Player::cellIndex)
                                                  .field("turnsPassed", &Player::turnsPassed)
                                                  .field("avatarName", &Player::avatarName)
                                                  .field("UID", &Player::UID)
                                                  .field("IsCustom", &Player::IsCustom)
                                                  .field("title", &Player::title)
                                                  .field("description", &Player::description)
                                                  .field("LoanCounter", &Player::LoanCounter)
                                                  .field("time", &Player::time)
                                                  .field("income", &Player::income)
                                                  .field("expense", &Player::expense)
                                                  .field("active", &Player::active)
                                                  .field("passive", &Player::passive)
                                                  .field("BaseMood", &Player::BaseMood)
                                                  .field("MoodCoeff", &Player::MoodCoeff)
                                                  .field("kLastActionWork", &Player::kLastActionWork)
                                                  .field("Age", &Player::Age)
                                                  .field("AgeInterval", &Player::AgeInterval)
                                                  .field("BirthdayCell", &Player::BirthdayCell)
                                                  .field("AgePassiveFine", &Player::AgePassiveFine)
                                                  .field("MovesCounter", &Player::MovesCounter);
    // The reference refers to the static table, so it stays valid after the call and need not be
    // copied.
    return members;
}
