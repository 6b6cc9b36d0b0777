// The 32-bit walk. There are no unwind tables at 32 bits, but the system's libraries are built with call frame
// information: an .eh_frame section, loaded with the library, whose records give each function's code range and, as
// a small program, where the caller's registers are kept at each of its instructions. This reads those records.
#ifndef _WIN64

#include "tests/terminal/probe/heap_frames.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace {

// Ends the walk when misread frames lead round in a circle. Such a thread counts as being inside a
// heap function.
constexpr int kDeepestSystemFrames = 64;
constexpr DWORD kHotPatchBytes = 8;  // an export may begin with a hot-patch prologue that its record leaves out
// The walk must not allocate while a thread is held, so remembered rules and expression values lie
// in arrays of fixed size. A program that needs more counts as unreadable.
constexpr int kDeepestRememberedState = 8;
constexpr int kDeepestExpressionStack = 8;

// The registers, numbered as call frame information numbers them for 32-bit x86.
enum Register : int { Eax, Ecx, Edx, Ebx, Esp, Ebp, Esi, Edi, Eip, kRegisterCount };
using Registers = std::array<DWORD, kRegisterCount>;

// Instructions of a frame's program, and operations of its expressions, that the system's libraries use.
namespace Cfa {
// These keep the instruction in the top two bits and an operand in the low six: 0x85 is kOffset
// for register 5, Ebp. When the top bits are zero, the whole byte is the instruction.
constexpr BYTE kAdvanceLoc = 0x40, kOffset = 0x80, kRestore = 0xC0, kPrimaryMask = 0xC0;
constexpr BYTE kNop = 0x00, kSetLoc = 0x01, kAdvanceLoc1 = 0x02, kAdvanceLoc2 = 0x03, kAdvanceLoc4 = 0x04,
               kOffsetExtended = 0x05, kRestoreExtended = 0x06, kUndefined = 0x07, kSameValue = 0x08, kRegister = 0x09,
               kRememberState = 0x0A, kRestoreState = 0x0B, kDefCfa = 0x0C, kDefCfaRegister = 0x0D,
               kDefCfaOffset = 0x0E, kDefCfaExpression = 0x0F, kExpression = 0x10, kOffsetExtendedSf = 0x11,
               kDefCfaSf = 0x12, kDefCfaOffsetSf = 0x13, kValOffset = 0x14, kValOffsetSf = 0x15, kValExpression = 0x16,
               kGnuArgsSize = 0x2E;
}  // namespace Cfa
namespace Op {
// Evaluate computes with the order of these values: the constants alternate between unsigned and
// signed while their width doubles, and the kLit and kBreg pairs are the ends of ranges whose
// offset is the operand.
constexpr BYTE kDeref = 0x06, kConst1u = 0x08, kConst1s = 0x09, kConst2u = 0x0A, kConst2s = 0x0B, kConst4u = 0x0C,
               kConst4s = 0x0D, kDup = 0x12, kMinus = 0x1C, kPlus = 0x22, kPlusUconst = 0x23, kLit0 = 0x30,
               kLit31 = 0x4F, kBreg0 = 0x70, kBreg31 = 0x8F;
}  // namespace Op
namespace Encoding {
// The low four bits give the number's format, the next three what it is relative to. 0x1B is a
// signed 4-byte number relative to its own place.
constexpr BYTE kOmit = 0xFF, kFormatMask = 0x0F, kAbsolute = 0x00, kUleb = 0x01, kUnsigned2 = 0x02, kUnsigned4 = 0x03,
               kSleb = 0x09, kSigned2 = 0x0A, kSigned4 = 0x0B, kRelativeMask = 0x70, kPcRelative = 0x10;
}  // namespace Encoding

// Reads the held thread's stack. What the records say may be wrong for an instruction that is caught half-way, so
// no word is read that is not there to be read.
std::optional<DWORD> ReadWord(DWORD address) {
    MEMORY_BASIC_INFORMATION region{};
    const auto* word = reinterpret_cast<const DWORD*>(address);
    if (!::VirtualQuery(word, &region, sizeof region) || region.State != MEM_COMMIT) return std::nullopt;
    constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    // Touching a guard page would raise an exception and use up the guard by which the thread's
    // stack grows, so such a page is refused although its protection also names it readable.
    if (!(region.Protect & kReadable) || (region.Protect & PAGE_GUARD)) return std::nullopt;
    const auto end = reinterpret_cast<DWORD_PTR>(region.BaseAddress) + region.RegionSize;
    // The whole word must lie in the region that was asked about. With an end at 0x20000, a word
    // at 0x1FFFE would reach 0x20002 and is refused.
    if (address + sizeof(DWORD) > end) return std::nullopt;
    return *word;
}

// Reads the numbers of a record, which are little-endian and may be unaligned. Past its end it reads nothing and
// says so once the caller asks.
class Reader {
public:
    // Keeps only pointers into the bytes, so what Rest() and Position() give is valid as long as
    // the library stays loaded.
    Reader(const BYTE* begin, const BYTE* end) : m_at(begin), m_end(end) {}
    bool Failed() const { return m_failed; }
    bool AtEnd() const { return m_at >= m_end; }
    const BYTE* Position() const { return m_at; }
    std::span<const BYTE> Rest() const { return {m_at, m_end}; }

    BYTE Byte() { return static_cast<BYTE>(Fixed(1)); }
    DWORD Fixed(int bytes) {
        if (m_end - m_at < bytes) return Fail();
        DWORD value = 0;
        // The bytes 0x34 and 0x12 give 0x34 | 0x12 << 8 = 0x1234.
        for (int byte = 0; byte < bytes; ++byte) value |= static_cast<DWORD>(m_at[byte]) << (8 * byte);
        m_at += bytes;
        return value;
    }
    // Seven bits a byte, the lowest first; a set high bit says that another byte follows. 0x90
    // 0x01 gives 0x10 + (1 << 7) = 144. Bits from 32 up are dropped, but their bytes are still
    // consumed, so the next field is read from the right place.
    DWORD Uleb() {
        DWORD value = 0;
        for (int shift = 0; !AtEnd(); shift += 7) {
            const BYTE byte = *m_at++;
            if (shift < 32) value |= static_cast<DWORD>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return value;
        }
        return Fail();
    }
    int32_t Sleb() {
        DWORD value = 0;
        for (int shift = 0; !AtEnd(); shift += 7) {
            const BYTE byte = *m_at++;
            if (shift < 32) value |= static_cast<DWORD>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) {
                // Bit 0x40 of the last byte is the sign and is spread over the bits above. The
                // single byte 0x7C becomes 0xFFFFFFFC, which is -4. The test of the shift keeps it
                // below 32, beyond which it would be undefined.
                if (shift + 7 < 32 && (byte & 0x40)) value |= ~0u << (shift + 7);
                return static_cast<int32_t>(value);
            }
        }
        return static_cast<int32_t>(Fail());
    }
    // A code address, in the form that `encoding` names.
    DWORD Pointer(BYTE encoding) {
        // Taken before the number is read, since a relative address counts from the number's own
        // first byte.
        const auto where = reinterpret_cast<DWORD>(m_at);
        DWORD value = 0;
        switch (encoding & Encoding::kFormatMask) {
            case Encoding::kAbsolute:
            case Encoding::kUnsigned4:
            case Encoding::kSigned4: value = Fixed(4); break;
            case Encoding::kUnsigned2: value = Fixed(2); break;
            case Encoding::kSigned2: value = static_cast<DWORD>(static_cast<int16_t>(Fixed(2))); break;
            case Encoding::kUleb: value = Uleb(); break;
            case Encoding::kSleb: value = static_cast<DWORD>(Sleb()); break;
            // A form that is not read here fails the reader, and with it the record. A guessed
            // address would put a function where it is not.
            default: return Fail();
        }
        switch (encoding & Encoding::kRelativeMask) {
            case 0: return value;
            // The sum wraps at 32 bits, so distances backwards work: 0xFFFFF000 read at 0x5000
            // gives 0x4000.
            case Encoding::kPcRelative: return value + where;
            default: return Fail();
        }
    }
    void Skip(DWORD bytes) {
        if (static_cast<DWORD>(m_end - m_at) < bytes)
            Fail();
        else
            m_at += bytes;
    }

private:
    // Moving to the end makes loops over AtEnd stop and later reads fail too. A caller may thus
    // read several fields in a row and ask Failed() once, before it uses them.
    DWORD Fail() {
        m_failed = true;
        m_at = m_end;
        return 0;
    }
    const BYTE* m_at;
    const BYTE* m_end;
    bool m_failed = false;
};

// What a frame's program and its common part say of all functions that share them.
struct CommonPart {
    DWORD codeAlignment = 1;
    // Offsets in the programs are multiplied by this: with -4, an operand of 2 means eight bytes
    // below the frame's base.
    int32_t dataAlignment = -4;
    // The register whose recovered value becomes the caller's Eip. ReadCommon keeps it below
    // kRegisterCount, so it can serve as an index.
    int returnRegister = Eip;
    BYTE pointerEncoding = Encoding::kAbsolute;
    // The function records then carry a block of extra data, with its size in front, that must be
    // skipped to reach the program.
    bool hasAugmentationSize = false;
    std::span<const BYTE> initialProgram;
};

// One function's record: its code and the program that describes its frame.
struct FrameRecord {
    DWORD begin = 0;
    DWORD end = 0;
    // An index and not a pointer, because the vector of common parts still grows while the records
    // are read.
    std::size_t common = 0;  // in its library's common parts
    std::span<const BYTE> program;
};

// Where the caller's value of a register is, after a frame's program has run up to an instruction.
struct RegisterRule {
    // The At kinds name the address where the value is stored; the Is kinds give the value itself.
    // Unchanged holds for every register that the program does not mention.
    enum Kind : BYTE { Unchanged, Undefined, AtOffset, IsOffset, InRegister, AtExpression, IsExpression };
    Kind kind = Unchanged;
    int32_t offset = 0;
    int other = 0;
    std::span<const BYTE> expression;
};

// The frame's base, the caller's stack pointer: a register plus an offset, or an expression.
struct FrameBase {
    int base = Esp;
    int32_t offset = 0;
    // When not empty, it takes the place of the register and the offset.
    std::span<const BYTE> expression;
};

// Copied as a whole, both to remember a state and to keep the rules that a restore goes back to.
struct FrameRules {
    FrameBase frameBase;
    std::array<RegisterRule, kRegisterCount> registers{};
};

// A small stack machine whose result is the top value. `pushedFirst` is the frame's base, which a
// register's expression starts from; the expression of the base itself starts with an empty stack.
// With Ebp at 0x1000, the register operation for Ebp with offset 8 pushes 0x1008, and a kDeref
// then replaces that with the word stored there. Nothing comes back for an unknown operation, a
// stack that runs over or empty, or memory that cannot be read.
std::optional<DWORD> Evaluate(std::span<const BYTE> expression, const Registers& registers,
                              std::optional<DWORD> pushedFirst) {
    std::array<DWORD, kDeepestExpressionStack> stack{};
    int depth = 0;
    const auto push = [&](DWORD value) {
        if (depth == kDeepestExpressionStack) return false;
        stack[depth++] = value;
        return true;
    };
    if (pushedFirst) push(*pushedFirst);
    Reader reader(expression.data(), expression.data() + expression.size());
    while (!reader.AtEnd()) {
        const BYTE op = reader.Byte();
        bool pushed = true;
        if (op >= Op::kBreg0 && op <= Op::kBreg31) {
            const int reg = op - Op::kBreg0;
            if (reg >= kRegisterCount) return std::nullopt;
            pushed = push(registers[reg] + reader.Sleb());
        } else if (op >= Op::kLit0 && op <= Op::kLit31) {
            pushed = push(op - Op::kLit0);
        } else if (op == Op::kDeref) {
            if (depth == 0) return std::nullopt;
            const std::optional<DWORD> word = ReadWord(stack[depth - 1]);
            if (!word) return std::nullopt;
            stack[depth - 1] = *word;
        } else if (op == Op::kPlusUconst) {
            if (depth == 0) return std::nullopt;
            stack[depth - 1] += reader.Uleb();
        } else if (op == Op::kPlus || op == Op::kMinus) {
            if (depth < 2) return std::nullopt;
            // The top value is the right operand: 10, then 3, then kMinus leaves 7.
            const DWORD right = stack[--depth];
            stack[depth - 1] = op == Op::kPlus ? stack[depth - 1] + right : stack[depth - 1] - right;
        } else if (op == Op::kDup) {
            pushed = depth > 0 && push(stack[depth - 1]);
        } else if (op >= Op::kConst1u && op <= Op::kConst4s) {
            // The operation's distance from kConst1u gives the width and the sign. For kConst2s it
            // is 3: 1 << (3 / 2) is 2 bytes, and an odd distance means signed.
            const int bytes = 1 << ((op - Op::kConst1u) / 2);
            DWORD value = reader.Fixed(bytes);
            // Spreads the sign: a signed byte 0xFE becomes 0xFFFFFFFE, or -2. Four bytes fill the
            // word already, and a shift by 32 would be undefined.
            if ((op - Op::kConst1u) % 2 && bytes < 4 && (value & (1u << (8 * bytes - 1)))) value |= ~0u << (8 * bytes);
            pushed = push(value);
        } else {
            return std::nullopt;  // not used by the system's libraries
        }
        // Asked after each operation, since a failed read yields a 0 that must not enter the
        // result.
        if (!pushed || reader.Failed()) return std::nullopt;
    }
    if (depth == 0) return std::nullopt;
    return stack[depth - 1];
}

// Runs a frame's program up to `pc`. The common part's program runs first and gives the rules that a restore goes
// back to. False for an instruction that this walk does not know.
class FrameProgram {
public:
    FrameProgram(const FrameRecord& record, const CommonPart& common, DWORD pc)
        : m_record(record), m_common(common), m_pc(pc) {}

    std::optional<FrameRules> RulesAt() {
        FrameRules rules;
        // The common program holds for the whole function, so it runs without a limit. There are
        // no earlier rules yet, so it is given its own as the ones to restore.
        if (!Run(m_common.initialProgram, rules, rules, kNoLimit)) return std::nullopt;
        // A copy, because the function's program goes on to change `rules` while restores still
        // need this state.
        const FrameRules initial = rules;
        if (!Run(m_record.program, rules, initial, m_pc)) return std::nullopt;
        return rules;
    }

private:
    static constexpr DWORD kNoLimit = ~0u;

    bool Run(std::span<const BYTE> program, FrameRules& rules, const FrameRules& initial, DWORD pc) {
        const CommonPart& common = m_common;
        Reader reader(program.data(), program.data() + program.size());
        DWORD location = m_record.begin;
        std::array<FrameRules, kDeepestRememberedState> remembered;
        int rememberedCount = 0;
        // The rules in force at `pc` are those set before the location passes it. For a function
        // at 0x1000 and a pc of 0x1003, with a code alignment of 1, advances of 1 and 2 are
        // followed up to 0x1003; a further advance of 4 leads to 0x1007 and ends the run, with
        // success.
        const auto advance = [&](DWORD delta) {
            location += delta * common.codeAlignment;
            return location <= pc;
        };
        // The numbers index arrays of kRegisterCount entries. A record that speaks of any other
        // register is given up.
        const auto known = [](DWORD reg) { return reg < kRegisterCount; };
        while (!reader.AtEnd()) {
            const BYTE instruction = reader.Byte();
            const BYTE operand = instruction & ~Cfa::kPrimaryMask;
            switch (instruction & Cfa::kPrimaryMask) {
                case Cfa::kAdvanceLoc:
                    if (!advance(operand)) return true;
                    continue;
                case Cfa::kOffset:
                    if (!known(operand)) return false;
                    // With a data alignment of -4, the bytes 0x85 0x02 say that the caller's Ebp
                    // is stored eight bytes below the frame's base.
                    rules.registers[operand] = {.kind = RegisterRule::AtOffset,
                                                .offset = static_cast<int32_t>(reader.Uleb()) * common.dataAlignment};
                    continue;
                case Cfa::kRestore:
                    if (!known(operand)) return false;
                    rules.registers[operand] = initial.registers[operand];
                    continue;
                default: break;
            }
            DWORD reg = 0;
            switch (instruction) {
                case Cfa::kNop:
                case Cfa::kGnuArgsSize:
                    // The size of the pushed arguments changes no rule, but it must be read, or
                    // the next instruction would start at the wrong byte.
                    if (instruction == Cfa::kGnuArgsSize) reader.Uleb();
                    break;
                case Cfa::kSetLoc:
                    location = reader.Pointer(common.pointerEncoding);
                    if (location > pc) return true;
                    break;
                case Cfa::kAdvanceLoc1:
                    if (!advance(reader.Fixed(1))) return true;
                    break;
                case Cfa::kAdvanceLoc2:
                    if (!advance(reader.Fixed(2))) return true;
                    break;
                case Cfa::kAdvanceLoc4:
                    if (!advance(reader.Fixed(4))) return true;
                    break;
                case Cfa::kOffsetExtended:
                case Cfa::kOffsetExtendedSf:
                case Cfa::kValOffset:
                case Cfa::kValOffsetSf: {
                    reg = reader.Uleb();
                    const bool isSigned = instruction == Cfa::kOffsetExtendedSf || instruction == Cfa::kValOffsetSf;
                    const int32_t factor = isSigned ? reader.Sleb() : static_cast<int32_t>(reader.Uleb());
                    if (!known(reg)) return false;
                    // The two value forms say that the register equals the base plus the offset,
                    // the others that it is stored at that address.
                    const bool isValue = instruction == Cfa::kValOffset || instruction == Cfa::kValOffsetSf;
                    rules.registers[reg] = {.kind = isValue ? RegisterRule::IsOffset : RegisterRule::AtOffset,
                                            .offset = factor * common.dataAlignment};
                    break;
                }
                case Cfa::kRestoreExtended:
                case Cfa::kUndefined:
                case Cfa::kSameValue:
                    reg = reader.Uleb();
                    if (!known(reg)) return false;
                    // kSameValue sets the default rule, Unchanged, even where the common program
                    // had set another.
                    rules.registers[reg] = instruction == Cfa::kRestoreExtended ? initial.registers[reg]
                                           : instruction == Cfa::kUndefined
                                               ? RegisterRule{.kind = RegisterRule::Undefined}
                                               : RegisterRule{};
                    break;
                case Cfa::kRegister: {
                    reg = reader.Uleb();
                    const DWORD other = reader.Uleb();
                    if (!known(reg) || !known(other)) return false;
                    rules.registers[reg] = {.kind = RegisterRule::InRegister, .other = static_cast<int>(other)};
                    break;
                }
                case Cfa::kRememberState:
                    if (rememberedCount == kDeepestRememberedState) return false;
                    remembered[rememberedCount++] = rules;
                    break;
                case Cfa::kRestoreState:  // the frame's base with the registers, as the compiler expects
                    if (rememberedCount == 0) return false;
                    rules = remembered[--rememberedCount];
                    break;
                case Cfa::kDefCfa:
                case Cfa::kDefCfaSf:
                    reg = reader.Uleb();
                    if (!known(reg)) return false;
                    // Sets the whole base anew and thereby also drops an expression set before.
                    // The plain offset is in bytes; only the signed form is multiplied, so -2 with
                    // a data alignment of -4 makes 8.
                    rules.frameBase = {.base = static_cast<int>(reg),
                                       .offset = instruction == Cfa::kDefCfa ? static_cast<int32_t>(reader.Uleb())
                                                                             : reader.Sleb() * common.dataAlignment};
                    break;
                case Cfa::kDefCfaRegister:
                    reg = reader.Uleb();
                    if (!known(reg)) return false;
                    rules.frameBase.base = static_cast<int>(reg);
                    // An expression would win over the register, so it has to go for the register
                    // to count.
                    rules.frameBase.expression = {};
                    break;
                case Cfa::kDefCfaOffset: rules.frameBase.offset = static_cast<int32_t>(reader.Uleb()); break;
                case Cfa::kDefCfaOffsetSf: rules.frameBase.offset = reader.Sleb() * common.dataAlignment; break;
                case Cfa::kDefCfaExpression: rules.frameBase.expression = Block(reader); break;
                case Cfa::kExpression:
                case Cfa::kValExpression: {
                    reg = reader.Uleb();
                    const std::span<const BYTE> expression = Block(reader);
                    if (!known(reg)) return false;
                    rules.registers[reg] = {.kind = instruction == Cfa::kExpression ? RegisterRule::AtExpression
                                                                                    : RegisterRule::IsExpression,
                                            .expression = expression};
                    break;
                }
                // The length of an unknown instruction's operands is unknown too, so nothing after
                // it could be read rightly.
                default: return false;
            }
            if (reader.Failed()) return false;
        }
        // The short instructions above go on with the loop before its check. A failed reader is at
        // its end, so a failure in one of them leads here.
        return !reader.Failed();
    }

    // A size and that many bytes, given as a view of them. It is empty on a failure, which the
    // caller finds out from the reader.
    static std::span<const BYTE> Block(Reader& reader) {
        const DWORD size = reader.Uleb();
        const BYTE* begin = reader.Position();
        reader.Skip(size);
        return reader.Failed() ? std::span<const BYTE>{} : std::span<const BYTE>{begin, size};
    }

    // References, so the record and its common part must outlive the program. Unwind makes one for
    // a single call only.
    const FrameRecord& m_record;
    const CommonPart& m_common;
    DWORD m_pc;
};

// Moves `registers` from a frame to its caller's. False when the frame cannot be read.
bool Unwind(const FrameRecord& record, const CommonPart& common, DWORD pc, Registers& registers) {
    // The rules are those for the instruction at `pc`, since the same function keeps its registers
    // in other places during its prologue than after it.
    const std::optional<FrameRules> rules = FrameProgram(record, common, pc).RulesAt();
    if (!rules) return false;
    const FrameBase& base = rules->frameBase;
    // Worked out from the registers of the frame being left. After a call and a push of Ebp, Esp
    // at 0x9000 plus an offset of 8 gives a base of 0x9008; the return address is then at 0x9004
    // and the saved Ebp at 0x9000.
    const std::optional<DWORD> frameBase = base.expression.empty()
                                               ? std::optional<DWORD>(registers[base.base] + base.offset)
                                               : Evaluate(base.expression, registers, std::nullopt);
    if (!frameBase) return false;
    // The results go into a copy because rules refer to the registers as they were in this frame,
    // also after others have been recovered. On a failure `registers` stays as it was.
    Registers caller = registers;
    for (int reg = 0; reg < kRegisterCount; ++reg) {
        const RegisterRule& rule = rules->registers[reg];
        std::optional<DWORD> value = registers[reg];
        switch (rule.kind) {
            case RegisterRule::Unchanged: break;
            // A return address that is undefined becomes 0, by which the walk knows the thread's
            // first frame. Other registers marked so keep the value they have.
            case RegisterRule::Undefined: value = reg == common.returnRegister ? 0 : value; break;  // outermost
            case RegisterRule::AtOffset: value = ReadWord(*frameBase + rule.offset); break;
            case RegisterRule::IsOffset: value = *frameBase + rule.offset; break;
            case RegisterRule::InRegister: value = registers[rule.other]; break;
            case RegisterRule::AtExpression:
                // The expression gives an address here, and the value is read from there; for
                // IsExpression its result is the value itself.
                value = Evaluate(rule.expression, registers, frameBase);
                if (value) value = ReadWord(*value);
                break;
            case RegisterRule::IsExpression: value = Evaluate(rule.expression, registers, frameBase); break;
        }
        if (!value) return false;
        caller[reg] = *value;
    }
    // The frame's base is by definition the caller's stack pointer, so it goes before any rule for
    // Esp.
    caller[Esp] = *frameBase;
    // The register that carries the return address need not be Eip itself, so it is copied over
    // for the next round.
    caller[Eip] = caller[common.returnRegister];
    registers = caller;
    return true;
}

// A system library's code, with the records of its functions, sorted by address.
struct SystemLibrary {
    DWORD begin = 0;
    DWORD end = 0;
    std::vector<CommonPart> commonParts;
    std::vector<FrameRecord> records;

    const FrameRecord* RecordAt(DWORD address) const {
        // Finds the first record that begins after the address, so the one before it is the only
        // candidate. With records at 0x100 to 0x140 and 0x180 to 0x1A0, the address 0x150 leads to
        // the first, lies past its end and belongs to no function.
        const auto after = std::ranges::upper_bound(records, address, {}, &FrameRecord::begin);
        if (after == records.begin() || address >= (after - 1)->end) return nullptr;
        return &*(after - 1);
    }
    const FrameRecord* RecordBeginningAfter(DWORD address, DWORD within) const {
        // For an entry at 0x1000 and 8 bytes, a record that begins at 0x1005 is found and one at
        // 0x1010 is not.
        const auto next = std::ranges::upper_bound(records, address, {}, &FrameRecord::begin);
        return next != records.end() && next->begin <= address + within ? &*next : nullptr;
    }
};

// Reads one library's .eh_frame section: common parts and function records, each a length and an id. A common
// part has the id 0, a function record the distance back to its common part. The list ends at a length of 0.
class CallFrameSection {
public:
    CallFrameSection(const BYTE* begin, const BYTE* end, std::vector<CommonPart>& commons)
        : m_begin(begin), m_end(end), m_commons(commons) {}

    // False when the section is not call frame information, or not of a form this walk reads.
    bool Read(std::vector<FrameRecord>& records) {
        std::vector<std::pair<const BYTE*, std::size_t>> commonAt;  // where each common part lies, and its index
        for (const BYTE* entry = m_begin; m_end - entry >= 4;) {
            Reader header(entry, m_end);
            const DWORD length = header.Fixed(4);
            if (length == 0) break;
            // A length of all ones announces a longer form that is not read here. A length that
            // leads out of the section shows that the bytes are something else, which is how a
            // wrong section is told from the right one.
            if (length == ~0u || length > static_cast<DWORD>(m_end - entry - 4)) return false;
            const BYTE* idAt = header.Position();
            // The length counts from the id: an entry at offset 0 with a length of 0x14 ends at
            // 0x18.
            const BYTE* next = idAt + length;
            const DWORD id = header.Fixed(4);
            Reader body(header.Position(), next);
            if (id == 0) {
                CommonPart common;
                if (!ReadCommon(body, common)) return false;
                // The size before the push is the index that the part is about to get.
                commonAt.emplace_back(entry, m_commons.size());
                m_commons.push_back(common);
            } else {
                // The distance counts from the id field, not from the start of the entry. In a
                // record at 0x18 the id lies at 0x1C, and a value of 0x1C there leads to the
                // common part at 0.
                const BYTE* owner = idAt - id;
                const auto found = std::ranges::find(commonAt, owner, &std::pair<const BYTE*, std::size_t>::first);
                // A common part has to come before the records that use it. One that was not met
                // on the way refuses the section.
                if (found == commonAt.end()) return false;
                FrameRecord record{.common = found->second};
                const CommonPart& common = m_commons[found->second];
                record.begin = body.Pointer(common.pointerEncoding);
                // The second number is the length of the code and not an address, so only the
                // format of the encoding applies to it.
                record.end = record.begin + body.Pointer(common.pointerEncoding & Encoding::kFormatMask);
                if (common.hasAugmentationSize) body.Skip(body.Uleb());
                if (body.Failed()) return false;
                record.program = {body.Position(), next};
                records.push_back(record);
            }
            entry = next;
        }
        // A section that begins with a zero length ends at once without an error. The lack of a
        // common part tells it from call frame information.
        return !m_commons.empty();
    }

private:
    static bool ReadCommon(Reader& body, CommonPart& common) {
        const BYTE version = body.Byte();
        if (version != 1 && version != 3) return false;
        const std::span<const BYTE> rest = body.Rest();
        const auto terminator = std::ranges::find(rest, BYTE{0});
        if (terminator == rest.end()) return false;
        // The letters of this text say, in their order, which data follow further on.
        const std::string_view augmentation(reinterpret_cast<const char*>(rest.data()), terminator - rest.begin());
        body.Skip(augmentation.size() + 1);
        common.codeAlignment = body.Uleb();
        common.dataAlignment = body.Sleb();
        // The one difference between the two versions that matters here: a single byte in version
        // 1, a number of variable length in version 3.
        common.returnRegister = version == 1 ? body.Byte() : static_cast<int>(body.Uleb());
        if (body.Failed() || common.returnRegister >= kRegisterCount) return false;
        if (!augmentation.empty()) {
            if (augmentation[0] != 'z') return false;
            common.hasAugmentationSize = true;
            const DWORD size = body.Uleb();
            // Noted before the letters are gone through, so that their data can be checked against
            // the stated size and any remainder skipped.
            const BYTE* dataEnd = body.Position() + size;
            // Just the pointer encoding after R is kept. The data of L and P are read only to get
            // past them, and S has none.
            for (const char letter : augmentation.substr(1)) {
                if (letter == 'R') {
                    common.pointerEncoding = body.Byte();
                } else if (letter == 'L') {
                    body.Byte();
                } else if (letter == 'P') {
                    body.Pointer(body.Byte());
                } else if (letter != 'S') {
                    // How much data an unknown letter has is not known, so an R after it could be
                    // read from the wrong place.
                    return false;
                }
            }
            if (body.Failed() || body.Position() > dataEnd) return false;
            body.Skip(dataEnd - body.Position());
        }
        // Without an encoding the records would hold no address to read.
        if (common.pointerEncoding == Encoding::kOmit) return false;
        if (body.Failed()) return false;
        // Whatever is left of the entry is the program; the padding at its end reads as kNop.
        common.initialProgram = body.Rest();
        return true;
    }

    const BYTE* m_begin;
    const BYTE* m_end;
    std::vector<CommonPart>& m_commons;
};

struct SystemCode {
    std::vector<SystemLibrary> libraries;
    std::vector<std::pair<DWORD, DWORD>> heapFunctions;  // code ranges

    const SystemLibrary* LibraryAt(DWORD address) const {
        for (const SystemLibrary& library : libraries) {
            if (address >= library.begin && address < library.end) return &library;
        }
        return nullptr;
    }
    bool IsInAHeapFunction(DWORD address) const {
        // The first address of a range belongs to it, the second no longer.
        return std::ranges::any_of(heapFunctions,
                                   [&](const auto& range) { return address >= range.first && address < range.second; });
    }
};

// The library's call frame information is the one section, of those that are read but not run, that reads as such.
// Its name is too long for the section table, so it cannot be found by name.
void ReadCallFrames(SystemLibrary& library) {
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(library.begin);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(library.begin + dos->e_lfanew);
    const std::span sections(IMAGE_FIRST_SECTION(headers), headers->FileHeader.NumberOfSections);
    for (const IMAGE_SECTION_HEADER& section : sections) {
        const DWORD flags = section.Characteristics;
        if (!(flags & IMAGE_SCN_MEM_READ) || (flags & (IMAGE_SCN_MEM_EXECUTE | IMAGE_SCN_MEM_DISCARDABLE))) continue;
        // A section name of more than eight characters stands in the table as a slash and a
        // number, and .eh_frame has nine.
        if (!(flags & IMAGE_SCN_CNT_INITIALIZED_DATA) || section.Name[0] != '/') continue;
        const auto* begin = reinterpret_cast<const BYTE*>(library.begin + section.VirtualAddress);
        // The size in the file is rounded up, and the size in memory may go beyond what the file
        // fills. The smaller of the two holds only real data.
        const std::size_t size = std::min<DWORD>(section.Misc.VirtualSize, section.SizeOfRawData);
        // New for each section, so that one that fails half-way leaves nothing behind in the
        // library. If none can be read, the library has no records, and a calling frame in it
        // makes the walk answer true.
        std::vector<CommonPart> commons;
        std::vector<FrameRecord> records;
        if (!CallFrameSection(begin, begin + size, commons).Read(records)) continue;
        // RecordAt and RecordBeginningAfter search by halves and need this order. The common parts
        // keep theirs, so the records' indices stay right.
        std::ranges::sort(records, {}, &FrameRecord::begin);
        library.commonParts = std::move(commons);
        library.records = std::move(records);
        return;
    }
}

// Found while every thread runs.
const SystemCode& TheSystemCode() {
    // Built by the first call, and only looked at afterwards. That first call has to come before
    // any thread is held: a held thread could have the loader's or a heap's lock, and building
    // would then wait for it for ever.
    static const SystemCode code = [] {
        SystemCode found;
        for (const char* name : kSystemLibraries) {
            const HMODULE module = ::GetModuleHandleA(name);
            if (!module) continue;
            const auto base = reinterpret_cast<DWORD>(module);
            const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
            const auto& headers = *reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
            SystemLibrary library{.begin = base, .end = base + headers.OptionalHeader.SizeOfImage};
            ReadCallFrames(library);
            found.libraries.push_back(std::move(library));
        }
        // Comes after all libraries are known, because an export of one may be forwarded into
        // another and is then looked up there.
        for (const SystemLibrary& library : found.libraries) {
            const auto module = reinterpret_cast<HMODULE>(library.begin);
            for (const char* function : kHeapFunctions) {
                const auto entry = reinterpret_cast<DWORD>(::GetProcAddress(module, function));
                // Null for a name that this library does not export, and for one that leads
                // outside the listed libraries.
                const SystemLibrary* home = entry ? found.LibraryAt(entry) : nullptr;
                if (!home) continue;
                const FrameRecord* record = home->RecordAt(entry);
                if (!record) record = home->RecordBeginningAfter(entry, kHotPatchBytes);
                // The range begins at the export and not at its record, so that it covers a
                // hot-patch prologue. Without a record only the first byte of the function is
                // known to belong to it.
                found.heapFunctions.emplace_back(entry, record ? record->end : entry + 1);
            }
        }
        return found;
    }();
    return code;
}

}  // namespace

void FindTheHeapFunctions() {
    TheSystemCode();
}

bool MayBeInsideAHeapFunction(HANDLE thread) {
    const SystemCode& system = TheSystemCode();
    CONTEXT context{};
    // Both parts are needed, since a rule may refer to any of the general registers. The thread
    // must stay held throughout, or its stack would change under the walk.
    context.ContextFlags = CONTEXT_CONTROL | CONTEXT_INTEGER;
    if (!::GetThreadContext(thread, &context)) return true;
    // In the order of Register, by which the rules index them.
    Registers registers{context.Eax, context.Ecx, context.Edx, context.Ebx, context.Esp,
                        context.Ebp, context.Esi, context.Edi, context.Eip};
    for (int frame = 0; frame < kDeepestSystemFrames; ++frame) {
        // A return address may lie just past its function, after a call that does not return.
        const DWORD pc = registers[Eip];
        if (frame > 0 && pc == 0) return false;  // the thread's first frame, which called no heap function
        // One byte back lies within the call. If a function ends at 0x2000 with a call, the return
        // address 0x2000 already belongs to the next function, while 0x1FFF is still in the right
        // one. The top frame's address is the instruction itself and is not moved.
        const DWORD code = frame == 0 ? pc : pc - 1;
        if (!IsInImage(code)) return true;  // not code: the walk went wrong
        const SystemLibrary* library = system.LibraryAt(code);
        // The first frame outside the system's libraries ends the walk: heap functions do not call
        // out of them, so none can be waiting further below.
        if (!library) return false;
        if (system.IsInAHeapFunction(code)) return true;
        const FrameRecord* record = library->RecordAt(code);
        if (!record) {
            if (frame > 0) return true;  // only a leaf such as a system call's stub has no record, and it calls nothing
            // The leaf's return address is on top of the stack.
            const std::optional<DWORD> caller = ReadWord(registers[Esp]);
            if (!caller) return true;
            // Does what the leaf's own return would do: takes the address off the stack and moves
            // Esp past it.
            registers[Eip] = *caller;
            registers[Esp] += sizeof(DWORD);
            continue;
        }
        // Given `code` and not `pc`, so that the rules are those in force at the call.
        if (!Unwind(*record, library->commonParts[record->common], code, registers)) return true;
    }
    // Still in the system's libraries after the last frame allowed: the answer is unknown, which
    // counts as inside.
    return true;
}

#endif
