// Herds written here from an example set: the items of a parameter file
// replaced by their number, and the inputs of a herd's folder read in process.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "beef/run.h"
#include "beef/beef_testutil.h"
#include "testutil.h"

namespace herd_files {

// A parameter file as its items: the text of each item's values, and the text
// around them (comments, descriptions, units), so that an item's values can be
// replaced by its number (from 1) or by its name in the file's table.
struct ItemFile {
    std::string path, head;
    std::vector<std::string> lead, values, tail; // per item: comment in front, values, the two texts
    // The number of an item of the file by its name in the program's table
    // (testutil::beef_place or testutil::dairy_place), for the items set by name.
    int (*places)(const std::string& file, const char* name) = nullptr;
    explicit ItemFile(const std::string& p, int (*by_name)(const std::string&, const char*) = nullptr)
        : path(p), places(by_name)
    {
        const std::string text = testutil::read_file(p);
        size_t i = text.find('/');
        i = text.find('/', i + 1) + 1;
        head = text.substr(0, i);
        for (;;) {
            const size_t q1 = text.find('"', i);
            if (q1 == std::string::npos)
                break;
            const size_t q4 = text.find('"', text.find('"', text.find('"', q1 + 1) + 1) + 1);
            std::string v = text.substr(i, q1 - i);
            const size_t slash = v.rfind('/');
            lead.push_back(slash == std::string::npos ? "" : v.substr(0, slash + 1));
            values.push_back(slash == std::string::npos ? v : v.substr(slash + 1));
            tail.push_back(text.substr(q1, q4 + 1 - q1));
            i = q4 + 1;
        }
    }
    std::vector<double> numbers(int n) const
    {
        std::istringstream in(values.at(n - 1));
        std::vector<double> v;
        for (double x; in >> x;)
            v.push_back(x);
        return v;
    }
    void set(int n, const std::vector<double>& v)
    {
        std::string s = "\n";
        for (double x : v) {
            char b[32];
            std::snprintf(b, sizeof b, "%.9g ", x);
            s += b;
        }
        values.at(n - 1) = s + "\n";
    }
    // The same by the item's name in the file's table.
    int place(const char* name) const
    {
        if (!places)
            throw std::logic_error("the items of " + path + " are set by number only");
        return places(path.substr(path.rfind('/') + 1), name);
    }
    std::vector<double> numbers(const char* name) const { return numbers(place(name)); }
    void set(const char* name, const std::vector<double>& v) { set(place(name), v); }
    void save() const
    {
        std::string text = head;
        for (size_t k = 0; k < values.size(); ++k)
            text += lead[k] + values[k] + tail[k];
        testutil::write_file(path, text + "\n");
    }
};

// The inputs of a run read in process from the files of dir, as the program
// reads them up to the end of the coefficient stage; false when a check of
// the inputs stopped the run. The results file is not kept.
inline bool load(kaldu::Run& run, const std::string& dir)
{
    const bool loaded = testutil::load_dir(run, dir);
    if (run.out)
        std::fclose(run.out);
    run.out = nullptr;
    return loaded;
}

} // namespace herd_files
