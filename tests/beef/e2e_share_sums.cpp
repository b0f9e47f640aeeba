// The sums of shares that must be 1 (the uses of the surplus female calves, the
// male calves sold and tested): the reading and the model's balance of the young
// stock hold them to one tolerance, so a sum that the reading takes runs to the
// end in every pass, and a sum that it refuses stops there with the values read.
#include <gtest/gtest.h>

#include <string>

#include "testutil.h"

using namespace testutil;

namespace {

const char* const l1_message = "Something is going wrong with vector l1";

struct SumCase {
    const char* set;
    const char* file;
    const char* description;
    const char* value;
    const char* sum; // the sum the check forms, as the value line shows it; null where the run goes on
};

} // namespace

TEST(ShareSums, ASumTheReadingTakesRunsAndOneItRefusesShowsTheValues)
{
    // The tolerance is 1e-4: sums off by 4e-5 (and 9e-5) run, sums off by 1.5e-4 stop.
    const SumCase cases[] = {
        // the female calves sold at weaning, then fattened, then sold as pregnant heifers
        {"beef-ps1", "INPUT03.TXT", "Female calves sold at weaning", "0.40004", nullptr},
        {"beef-ps1", "INPUT03.TXT", "Female calves sold at weaning", "0.39991", nullptr},
        {"beef-ps1", "INPUT03.TXT", "Female calves sold at weaning", "0.40015", "1.00015"},
        {"beef-ps1", "INPUT03.TXT", "Female calves sold at weaning", "0.39985", "0.99985"},
        {"beef-ps1", "INPUT03.TXT", "Proportion of surplus female calves fattened", "0.39996", nullptr},
        {"beef-ps1", "INPUT13.TXT", "Pregnant heifers sold", "0.10005", nullptr},
        {"beef-ps1", "INPUT13.TXT", "Pregnant heifers sold", "0.09996", nullptr},
        {"beef-ps1", "INPUT13.TXT", "Pregnant heifers sold", "0.10015", "1.00015"},
        {"beef-ps2", "INPUT03.TXT", "Proportion of surplus female calves fattened", "0.40004", nullptr},
        {"beef-ps2", "INPUT13.TXT", "Pregnant heifers sold", "0.09985", "0.99985"},
        {"beef-ps3", "INPUT03.TXT", "Female calves sold at weaning", "0.60009", nullptr},
        {"beef-ps3", "INPUT03.TXT", "Proportion of surplus female calves fattened", "0.39996", nullptr},
        {"beef-ps3", "INPUT03.TXT", "Proportion of surplus female calves fattened", "0.40015", "1.00015"},
        // the male calves sold and tested (production system 1; elsewhere the share
        // sold is the sum, a share of 0 to 1): all of them leave no bulls to fatten
        {"beef-ps1", "INPUT03.TXT", "Male calves sold at weaning", "0.80005", nullptr},
        {"beef-ps1", "INPUT03.TXT", "Male calves sold at weaning", "0.80009", nullptr},
        {"beef-ps1", "INPUT03.TXT", "Male calves sold at weaning", "0.80015", "1.00015"},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.description + " " + c.value);
        ScratchDir dir(c.set);
        set_item(dir.file(c.file), c.description, c.value);
        const RunResult res = run_kaldu(dir.path, "results.txt\n");
        EXPECT_FALSE(contains(res.out, l1_message)) << res.out;
        if (!c.sum) {
            EXPECT_EQ(res.status, 0) << res.out;
            EXPECT_TRUE(file_exists(dir.file("CHECK")));
            continue;
        }
        EXPECT_EQ(res.status, 1);
        // the value changed, with its file and item, and the sum the check formed
        EXPECT_TRUE(contains(res.out, "\nThe values read are ")) << res.out;
        EXPECT_TRUE(contains(res.out, std::string(c.value) + " (" + c.file + ", item ")) << res.out;
        EXPECT_TRUE(contains(res.out, std::string("; their sum is ") + c.sum + ".\n")) << res.out;
        EXPECT_FALSE(file_exists(dir.file("CHECK")));
    }
}
