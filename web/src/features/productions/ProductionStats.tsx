// The figures above a production list, each a number with its name.
export function ProductionStats({ label, figures }: { label: string; figures: readonly { name: string; value: number }[] }) {
  return (
    <dl className="production-stats" aria-label={label}>
      {figures.map((figure) => (
        <div key={figure.name} className="production-stats__figure">
          <dt>{figure.name}</dt>
          <dd>{figure.value.toLocaleString('en-US')}</dd>
        </div>
      ))}
    </dl>
  )
}
