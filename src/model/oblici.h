#pragma once
// The 21 block kinds and the small facts about them that every subsystem asks.
#include <cstdint>

namespace tok {

// Values are stored in diagram files: never reorder.
enum class oblici : std::uint8_t {
    prav = 0,     // statement
    ulaz = 1,     // input
    izlaz = 2,    // output
    uslov = 3,    // if-then-else condition
    krajif = 4,   // if-then-else join
    krug = 5,     // START
    wpetlja = 6,  // while head
    krajw = 7,    // while end
    cuslov = 8,   // case selector
    krajc = 9,    // case end
    ctelo = 10,   // case branch head
    rpetlja = 11, // repeat start
    krajr = 12,   // repeat end (until)
    fpetlja = 13, // for head
    krajf = 14,   // for end
    dauslov = 15, // if-then condition
    krajda = 16,  // if-then join
    krajp = 17,   // END
    func = 18,    // call
    popr = 19,    // procedure heading
    pofu = 20,    // function heading
};

constexpr int kindCount = 21;

constexpr bool carriesText(oblici k)
{
    switch (k) {
    case oblici::krajif: case oblici::krajw: case oblici::krajc: case oblici::rpetlja:
    case oblici::krajf: case oblici::krajda: case oblici::krajp:
        return false;
    default:
        return true;
    }
}

// First block of a diagram: START or a procedure/function heading.
constexpr bool isStartKind(oblici k)
{
    return k == oblici::krug || k == oblici::popr || k == oblici::pofu;
}

// Heads whose body is marked by `gde`.
constexpr bool isLoopHead(oblici k)
{
    return k == oblici::wpetlja || k == oblici::rpetlja || k == oblici::fpetlja
        || k == oblici::dauslov;
}

constexpr bool isLoopEnd(oblici k)
{
    return k == oblici::krajw || k == oblici::krajr || k == oblici::krajf
        || k == oblici::krajda;
}

// The end blocks of structures (END is no structure's end).
constexpr bool isStructureEnd(oblici k)
{
    return isLoopEnd(k) || k == oblici::krajif || k == oblici::krajc;
}

// Heads that open a structure with an end block of its own.
constexpr bool isStructureHead(oblici k)
{
    return isLoopHead(k) || k == oblici::uslov || k == oblici::cuslov;
}

// The end block that closes a structure head, and the head an end closes.
// Asked only for heads and ends; anything else gives itself.
constexpr oblici endKindOf(oblici head)
{
    switch (head) {
    case oblici::wpetlja: return oblici::krajw;
    case oblici::rpetlja: return oblici::krajr;
    case oblici::fpetlja: return oblici::krajf;
    case oblici::dauslov: return oblici::krajda;
    case oblici::uslov: return oblici::krajif;
    case oblici::cuslov: return oblici::krajc;
    default: return head;
    }
}

constexpr oblici headKindOf(oblici end)
{
    switch (end) {
    case oblici::krajw: return oblici::wpetlja;
    case oblici::krajr: return oblici::rpetlja;
    case oblici::krajf: return oblici::fpetlja;
    case oblici::krajda: return oblici::dauslov;
    case oblici::krajif: return oblici::uslov;
    case oblici::krajc: return oblici::cuslov;
    default: return end;
    }
}

// The kind's name in code and files ("wpetlja"), and as the user reads it
// ("While petlja").
const char *kindName(oblici k);
const char *kindTitle(oblici k);

} // namespace tok
