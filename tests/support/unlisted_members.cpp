#include "support/unlisted_members.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace platform {
namespace {

using Tokens = std::vector<std::string>;

bool isWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// Skips a comment, a literal or a preprocessor line that starts at `i`; false when none does.
bool skipIgnored(std::string_view text, std::size_t& i) {
    const auto skipTo = [&](std::string_view end) {
        const auto found = text.find(end, i);
        i = found == text.npos ? text.size() : found + end.size();
    };
    if (text.substr(i, 2) == "//") {
        skipTo("\n");
    } else if (text.substr(i, 2) == "/*") {
        skipTo("*/");
    } else if (text[i] == '#' && (i == 0 || text[i - 1] == '\n')) {
        // A line that ends in a backslash goes on.
        do {
            skipTo("\n");
        } while (i >= 2 && i < text.size() && text[i - 2] == '\\');
    } else if (text[i] == '"' || text[i] == '\'') {
        const char quote = text[i++];
        while (i < text.size() && text[i] != quote)
            i += text[i] == '\\' ? 2 : 1;
        ++i;
    } else {
        return false;
    }
    return true;
}

Tokens tokenize(std::string_view text) {
    Tokens tokens;
    for (std::size_t i = 0; i < text.size();) {
        if (skipIgnored(text, i)) continue;
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        } else if (isWordCharacter(text[i])) {
            const std::size_t start = i;
            while (i < text.size() && isWordCharacter(text[i]))
                ++i;
            tokens.emplace_back(text.substr(start, i - start));
        } else {
            const bool scope = text.substr(i, 2) == "::";
            tokens.emplace_back(text.substr(i, scope ? 2 : 1));
            i += scope ? 2 : 1;
        }
    }
    return tokens;
}

class HeaderReader {
public:
    explicit HeaderReader(Tokens tokens) : tokens(std::move(tokens)) {}

    std::vector<DeclaredClass> readAll() {
        while (at < tokens.size()) {
            if (peek() == "template") {
                ++at;
                skipBalanced("<", ">");
            } else if (peek() == "enum") {
                skipPast(";", true);
            } else if ((peek() == "class" || peek() == "struct") && startsDefinition()) {
                readClass("");
            } else if (peek() == "namespace") {
                enterNamespace();
            } else if (peek() == "{") {
                ++depth;
                ++at;
            } else if (peek() == "}") {
                leaveBraces();
            } else {
                ++at;
            }
        }
        return std::move(classes);
    }

private:
    const std::string& peek(std::size_t ahead = 0) const {
        static const std::string end;
        return at + ahead < tokens.size() ? tokens[at + ahead] : end;
    }

    /// At `namespace`: "namespace game::weapons {" opens one, an alias or a nameless one opens none.
    void enterNamespace() {
        std::string name;
        for (++at; peek() != "{" && peek() != ";" && at < tokens.size(); ++at)
            name += peek();
        if (peek() != "{") return;
        ++depth;
        ++at;
        spaces.push_back({name, depth});
    }

    /// At a `}` outside classes: it may close a namespace, or a function's body.
    void leaveBraces() {
        if (!spaces.empty() && spaces.back().second == depth) spaces.pop_back();
        --depth;
        ++at;
    }

    std::string currentSpace() const {
        std::string space;
        for (const auto& [name, _] : spaces)
            if (!name.empty()) space += (space.empty() ? "" : "::") + name;
        return space;
    }

    /// At `class` or `struct`: whether a body follows before the declaration ends.
    bool startsDefinition() const {
        for (std::size_t i = at + 1; i < tokens.size(); ++i) {
            if (tokens[i] == "{") return true;
            if (tokens[i] == ";" || tokens[i] == "(") return false;
        }
        return false;
    }

    void skipBalanced(const char* open, const char* close) {
        if (peek() != open) return;
        int depth = 0;
        do {
            if (peek() == open) ++depth;
            if (peek() == close) --depth;
            ++at;
        } while (depth > 0 && at < tokens.size());
    }

    /// Past the next `end` outside braces; with `inBraces` the braces are skipped whole.
    void skipPast(const char* end, bool inBraces) {
        while (at < tokens.size() && peek() != end) {
            if (inBraces && peek() == "{")
                skipBalanced("{", "}");
            else
                ++at;
        }
        ++at;
    }

    /// At `class` or `struct`; reads up to and including the closing brace.
    std::string readClass(const std::string& outer) {
        const bool publicByDefault = peek() == "struct";
        ++at;
        while (peek() == "[")
            skipBalanced("[", "]");
        // "struct Animator::Workings" defines a nested class out of line.
        std::string name = peek();
        while (peek(1) == "::" && isWordCharacter(peek(2)[0])) {
            at += 2;
            name += "::" + peek();
        }
        DeclaredClass declared{outer.empty() ? name : outer + "::" + name, currentSpace(), {}, {}};
        while (peek() != "{" && peek() != ":")
            ++at;
        if (peek() == ":") declared.bases = readBases();
        ++at;
        const std::size_t index = classes.size();
        classes.push_back(declared);
        readBody(index, publicByDefault);
        return classes[index].name;
    }

    std::vector<std::string> readBases() {
        std::vector<std::string> bases(1);
        for (++at; peek() != "{"; ++at) {
            if (peek() == ",") {
                bases.emplace_back();
            } else if (peek() == "<") {
                const std::size_t start = at;
                skipBalanced("<", ">");
                --at;
                for (std::size_t i = start; i <= at; ++i)
                    bases.back() += tokens[i];
            } else if (peek() != "public" && peek() != "protected" && peek() != "private" && peek() != "virtual") {
                bases.back() += peek();
            }
        }
        return bases;
    }

    void readBody(std::size_t index, bool isPublic) {
        Tokens statement;
        while (at < tokens.size() && peek() != "}") {
            const std::string& token = peek();
            if ((token == "public" || token == "protected" || token == "private") && peek(1) == ":") {
                isPublic = token == "public";
                at += 2;
            } else if (token == "template") {
                ++at;
                skipBalanced("<", ">");
            } else if (token == ";") {
                if (isPublic) addMembers(index, statement);
                statement.clear();
                ++at;
            } else if (token == "{") {
                readBraces(index, statement);
            } else {
                statement.push_back(token);
                ++at;
            }
        }
        ++at;
    }

    /// A nested class, an enumeration, a function's body or a braced initial value.
    void readBraces(std::size_t index, Tokens& statement) {
        const auto first = statement.empty() ? std::string() : statement.front();
        if (first == "class" || first == "struct" || first == "union") {
            at -= statement.size();
            const std::string nested = readClass(classes[index].name);
            // What follows the body, if anything, declares members of that type.
            statement = {nested.substr(nested.rfind(':') + 1)};
            return;
        }
        skipBalanced("{", "}");
        if (first == "enum") return statement.push_back("enum");
        // A function's body ends its declaration.
        if (hasParenthesis(statement)) statement.clear();
    }

    void addMembers(std::size_t index, const Tokens& statement) {
        static const std::set<std::string> notData{"static",   "using",  "typedef",   "friend", "enum",
                                                   "operator", "inline", "constexpr", "virtual"};
        if (std::ranges::any_of(statement, [](const auto& token) { return notData.contains(token); })) return;
        // "float a = 1, b = 2": each declarator ends at a comma, and its initial value plays no part.
        std::vector<Tokens> segments;
        for (const Tokens& segment : splitAtCommas(statement))
            segments.emplace_back(segment.begin(), std::ranges::find(segment, "="));
        // A parenthesis before the first initial value is a function or a macro.
        const Tokens& first = segments.front();
        if (first.size() < 2 || hasParenthesis(first)) return;
        // The type is what comes before the first name.
        const auto name = lastName(first);
        if (name == first.begin()) return;
        std::string type;
        for (auto token = first.begin(); token != name; ++token)
            type += *token;
        for (const Tokens& segment : segments)
            if (lastName(segment) != segment.end()) classes[index].publicData.push_back({*lastName(segment), type});
    }

    /// Splits at the commas that are outside angle brackets and parentheses.
    static std::vector<Tokens> splitAtCommas(const Tokens& tokens) {
        std::vector<Tokens> segments(1);
        int depth = 0;
        for (const std::string& token : tokens) {
            depth += token == "<" || token == "(" ? 1 : token == ">" || token == ")" ? -1 : 0;
            if (depth == 0 && token == ",")
                segments.emplace_back();
            else
                segments.back().push_back(token);
        }
        return segments;
    }

    static bool hasParenthesis(const Tokens& tokens) {
        int angles = 0;
        for (const std::string& token : tokens) {
            angles += token == "<" ? 1 : token == ">" ? -1 : 0;
            if (angles == 0 && token == "(") return true;
        }
        return false;
    }

    /// The declared name: the last word that is not a number, as in "int marks[3]" or "int bits : 3".
    static Tokens::const_iterator lastName(const Tokens& segment) {
        for (auto token = segment.end(); token != segment.begin();) {
            --token;
            const char c = (*token)[0];
            if (isWordCharacter(c) && !std::isdigit(static_cast<unsigned char>(c))) return token;
        }
        return segment.end();
    }

    Tokens tokens;
    std::size_t at = 0;
    std::vector<DeclaredClass> classes;
    int depth = 0;                                    ///< Braces open outside classes.
    std::vector<std::pair<std::string, int>> spaces; ///< Each open namespace and the depth its brace opened.
};

/// How well `candidate` fits `type` as written inside `owner`, among classes of the same name in other namespaces:
/// best when the written name is qualified and its namespaces match, then the nearest namespace around the owner.
std::size_t fit(const DeclaredClass& candidate, const std::string& type, const DeclaredClass& owner) {
    const bool qualified = type.find("::") != type.npos;
    if (qualified && ("::" + candidate.space + "::" + candidate.name).ends_with("::" + type)) return type.size() + 1000;
    return owner.space.starts_with(candidate.space) ? candidate.space.size() + 1 : 0;
}

const DeclaredClass* findDeclared(const std::string& type, const DeclaredClass& owner,
                                  const std::vector<DeclaredClass>& known) {
    const std::string bare = type.substr(type.rfind(':') == type.npos ? 0 : type.rfind(':') + 1);
    for (const std::string& name : {owner.name + "::" + type, type, owner.name + "::" + bare, bare}) {
        const DeclaredClass* best = nullptr;
        for (const DeclaredClass& candidate : known)
            if (candidate.name == name && (!best || fit(candidate, type, owner) > fit(*best, type, owner)))
                best = &candidate;
        if (best) return best;
    }
    return nullptr;
}

class MemberCheck {
public:
    MemberCheck(const Listing& listing, const std::vector<DeclaredClass>& known) : known(known) {
        for (const Field& field : listing.allFields())
            listed.insert(field.member ? field.member : field.name);
        for (const Listing* each = &listing; each; each = each->base())
            codeOnly.insert(each->codeOnly.begin(), each->codeOnly.end());
    }

    void check(const DeclaredClass& declared, const std::string& prefix) {
        for (const std::string& base : declared.bases) {
            const DeclaredClass* record = findDeclared(base, declared, known);
            if (record && !findListing(record->name)) check(*record, prefix);
        }
        for (const DeclaredMember& member : declared.publicData) {
            const std::string path = prefix + member.name;
            if (listed.contains(path) || codeOnly.contains(path)) continue;
            const DeclaredClass* record = reachesInto(path) ? findDeclared(member.type, declared, known) : nullptr;
            if (record)
                check(*record, path + ".");
            else
                unlisted.push_back(path);
        }
    }

    std::vector<std::string> unlisted;

private:
    bool reachesInto(const std::string& path) const {
        return std::ranges::any_of(listed, [&](const std::string& each) { return each.starts_with(path + "."); });
    }

    const std::vector<DeclaredClass>& known;
    std::set<std::string> listed;
    std::set<std::string> codeOnly;
};

} // namespace

std::vector<DeclaredClass> declaredClasses(std::string_view header) { return HeaderReader(tokenize(header)).readAll(); }

std::vector<std::string> unlistedMembers(const DeclaredClass& declared, const Listing& listing,
                                         const std::vector<DeclaredClass>& known) {
    MemberCheck check(listing, known);
    check.check(declared, "");
    return check.unlisted;
}

} // namespace platform
