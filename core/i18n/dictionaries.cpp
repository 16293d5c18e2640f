/*
 * Holds the interface texts as two fixed key-to-text tables, English and Chinese, and hands each
 * out as a pointer and a count. The tables list the same keys in the same order, so index i in one
 * matches index i in the other.
 */
#include "i18n/dictionaries.hpp"

#include <array>

namespace quorvel {
namespace {

// A key added here goes into kChinese at the same position.
constexpr std::array kEnglish = {
    DictionaryEntry{"common.ok", "OK"},
    DictionaryEntry{"common.cancel", "Cancel"},
    DictionaryEntry{"common.close", "Close"},
    DictionaryEntry{"common.unnamedProject", "Untitled Project"},
    DictionaryEntry{"dialog.openProject", "Open Project"},
    DictionaryEntry{"dialog.saveProject", "Save Project"},
    DictionaryEntry{"dialog.saveProjectAs", "Save As"},
    DictionaryEntry{"dialog.projectFileFilter", "Quorvel Project"},
    DictionaryEntry{"seed.row.1.description", "Part A to base B edge"},
    DictionaryEntry{"seed.row.2.description", "Base B edge to hole"},
    DictionaryEntry{"seed.row.3.holeDescription", "Hole (plate B mounting hole)"},
    DictionaryEntry{"seed.row.3.shaftDescription", "Shaft (locating pin)"},
};

constexpr std::array kChinese = {
    DictionaryEntry{"common.ok", "确定"},
    DictionaryEntry{"common.cancel", "取消"},
    DictionaryEntry{"common.close", "关闭"},
    DictionaryEntry{"common.unnamedProject", "未命名项目"},
    DictionaryEntry{"dialog.openProject", "打开项目"},
    DictionaryEntry{"dialog.saveProject", "保存项目"},
    DictionaryEntry{"dialog.saveProjectAs", "另存为"},
    DictionaryEntry{"dialog.projectFileFilter", "Quorvel 项目"},
    DictionaryEntry{"seed.row.1.description", "零件A到底座B边"},
    DictionaryEntry{"seed.row.2.description", "底座B边到孔"},
    DictionaryEntry{"seed.row.3.holeDescription", "孔（B板安装孔）"},
    DictionaryEntry{"seed.row.3.shaftDescription", "轴（定位销）"},
};

}  // namespace

// The tables have static storage, so the returned pointer stays valid for the whole run and is
// never freed.
Dictionary englishDictionary() {
  return {kEnglish.data(), kEnglish.size()};
}
Dictionary chineseDictionary() {
  return {kChinese.data(), kChinese.size()};
}

}  // namespace quorvel
