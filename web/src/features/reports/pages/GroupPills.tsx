// Toggle pills choosing the grouping dimensions, kept in the order chosen.
export function GroupPills({ label, caption, options, chosen, onChange }: { label: string; caption: string; options: readonly { value: string; label: string }[]; chosen: readonly string[]; onChange: (chosen: readonly string[]) => void }) {
  return (
    <div className="report-pills" role="group" aria-label={label}>
      <span>{caption}</span>
      {options.map((option) => {
        const on = chosen.includes(option.value)
        return (
          <button key={option.value} type="button" className="kit-button kit-button--sm" aria-pressed={on} onClick={() => { onChange(on ? chosen.filter((entry) => entry !== option.value) : [...chosen, option.value]) }}>
            {option.label}
          </button>
        )
      })}
    </div>
  )
}
