/*
 * Maps channel table columns and option fields to the program texts that name them by indexing two
 * constant tables. The tables' order must follow the column and field numbering, and the
 * static_asserts tie each table's length to the count it mirrors.
 */
#include "codeplug/field_names.h"

#include "codeplug/channel_table.h"
#include "codeplug/function_options.h"

namespace vantrel {

namespace {

// By channel table column - 1.
constexpr ProgramText kColumnNames[] = {
    ProgramText::FieldRxFrequency, ProgramText::FieldRxTone, ProgramText::FieldTxFrequency,
    ProgramText::FieldTxTone,      ProgramText::FieldPower,  ProgramText::FieldScanAdd,
    ProgramText::FieldBusyLock,
};
static_assert(std::size(kColumnNames) == ChannelTable::ColumnCount - 1);

// By FunctionOptions::Field.
constexpr ProgramText kOptionNames[] = {
    ProgramText::OptionSquelch, ProgramText::OptionBatSave,    ProgramText::OptionTimeOut,
    ProgramText::OptionVoice,   ProgramText::OptionPromptTone, ProgramText::OptionAlarmKey,
    ProgramText::OptionScan,
};
static_assert(std::size(kOptionNames) == FunctionOptions::FieldCount);

} // namespace

ProgramText columnName(int column) {
    // The first named column is column 1, so column 1 gives kColumnNames[0], the RX frequency.
    return kColumnNames[column - 1];
}

ProgramText optionFieldName(int field) {
    return kOptionNames[field];
}

} // namespace vantrel
