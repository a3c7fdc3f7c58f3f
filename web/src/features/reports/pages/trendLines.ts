// A series drawn as a polyline in a 100 × 38 box above a base line at 34.
export const ChartWidth = 100
export const ChartHeight = 38
export const ChartBase = 34
const Top = 2

// The polyline points of each series on one shared scale.
export function trendLines(series: readonly (readonly number[])[]): string[] {
  const values = series.flat()
  const high = Math.max(0, ...values)
  const low = Math.min(0, ...values)
  const span = high - low || 1
  return series.map((points) =>
    points
      .map((value, index) => {
        const x = points.length === 1 ? ChartWidth / 2 : (index / (points.length - 1)) * ChartWidth
        const y = ChartBase - ((value - low) / span) * (ChartBase - Top)
        return `${x.toFixed(2)},${y.toFixed(2)}`
      })
      .join(' '),
  )
}
