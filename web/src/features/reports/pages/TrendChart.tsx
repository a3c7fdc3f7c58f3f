import { ChartBase, ChartHeight, ChartWidth, trendLines } from './trendLines.ts'

export interface TrendSeries {
  label: string
  values: readonly number[]
  className: string
}

// Lines of a few series over the same periods, with a legend.
export function TrendChart({ title, series, labels }: { title: string; series: readonly TrendSeries[]; labels: readonly string[] }) {
  const lines = trendLines(series.map((entry) => entry.values))
  return (
    <figure className="report-chart">
      <figcaption>{title}</figcaption>
      <svg viewBox={`0 0 ${String(ChartWidth)} ${String(ChartHeight)}`} preserveAspectRatio="none" role="img" aria-label={title}>
        <line x1="0" x2={ChartWidth} y1={ChartBase} y2={ChartBase} className="report-chart-base" />
        {series.map((entry, index) => (
          <polyline key={entry.label} points={lines[index]} className={entry.className} fill="none" vectorEffect="non-scaling-stroke" />
        ))}
      </svg>
      <div className="report-chart-axis">
        <span>{labels[0]}</span>
        <span>{labels[labels.length - 1]}</span>
      </div>
      <div className="report-chart-legend">
        {series.map((entry) => <span key={entry.label} className={entry.className}>{entry.label}</span>)}
      </div>
    </figure>
  )
}
