// Where the push buttons stand in the client areas of the program's windows, as a user finds them.
const place = (x, y, width, height) => ({x, y, width, height});

export const main = {
  frequency: place(10, 260, 229, 35),
  regression: place(30, 295, 229, 35),
  conjunction: place(50, 330, 229, 35),
  overdue: place(70, 365, 229, 35),
  frequencyChart: place(90, 400, 229, 35),
  patterns: place(399, 260, 229, 35),
  skipping: place(379, 295, 229, 35),
  archives: place(359, 330, 229, 35),
  enterData: place(339, 365, 229, 35),
  random: place(319, 400, 229, 35),
  exitProgram: place(259, 260, 120, 70),
};

// The frequency and conjunction analyzers.
export const drawsToTest = {draws13: place(423, 395, 104, 40), exit: place(527, 395, 105, 40)};
export const regressionExit = place(423, 395, 209, 40);
export const skippingExit = place(423, 395, 209, 40);
export const wideExit = place(7, 395, 625, 40);       // patterns, 'OVERDUE' chart
export const randomExit = place(417, 386, 215, 50);

// The three date windows.
export const dateWindow = {view: place(318, 310, 310, 60), exit: place(318, 370, 310, 60),
                           aheadOne: place(160, 310, 150, 40)};
export const frequencyChartExit = place(403, 396, 230, 40);
export const trendGraphExit = place(423, 395, 209, 40);
export const dataEntry = {save: place(353, 140, 279, 80), exitWithoutSaving: place(353, 356, 279, 80)};

// The middle of a number's box on the data entry grid.
export function entryNumber(number) {
  const column = Math.floor((number - 1) / 7);
  const row = (number - 1) % 7;
  return {x: 94 + 41 * column, y: 159 + 39 * row};
}
