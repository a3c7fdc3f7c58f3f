import type { ReactNode } from 'react'

export interface FilterChip {
  field: string
  label: string
  value: string
  display?: string
  pinned?: boolean
}

export function FilterChips({ chips, onRemove, onClearAll }: { chips: readonly FilterChip[]; onRemove: (field: string) => void; onClearAll?: () => void }) {
  if (chips.length === 0) return null
  return (
    <div className="dp-chips">
      {chips.map((chip) => (
        <span key={chip.field} className={['dp-chip', chip.pinned ? 'pinned' : ''].join(' ').trim()}>
          {chip.pinned && <span title="Drill-down filter">⤵</span>}
          {`${chip.label}: `}
          <bdi>{chip.display ?? chip.value}</bdi>
          <button type="button" aria-label={`Remove ${chip.label} filter`} onClick={() => { onRemove(chip.field) }}>
            ×
          </button>
        </span>
      ))}
      {chips.length > 1 && onClearAll && (
        <button type="button" className="dp-link" onClick={onClearAll}>
          Clear all
        </button>
      )}
    </div>
  )
}

export interface Stat {
  key: string
  label: string
  value: ReactNode
  fullValue?: string
  trend?: { direction: 'pos' | 'neg' | 'flat'; text: string }
  average?: string
  sub?: string | readonly string[]
  mobileHidden?: boolean
  onClick?: () => void
}

export function Stats({ stats }: { stats: readonly Stat[] }) {
  if (stats.length === 0) return null
  return (
    <div className="dp-stats">
      {stats.map((stat) => {
        const body = (
          <>
            <span className="dp-stat-label">{stat.label}</span>
            <strong className="dp-stat-value" title={stat.fullValue}>
              {stat.value}
            </strong>
            {stat.fullValue && <span className="dp-stat-sub">{stat.fullValue}</span>}
            {stat.trend && <span className={`dp-trend ${stat.trend.direction}`}>{stat.trend.text}</span>}
            {stat.average && <span className="dp-stat-sub">{stat.average}</span>}
            {(typeof stat.sub === 'string' ? [stat.sub] : (stat.sub ?? [])).map((line) => (
              <span key={line} className="dp-stat-sub">
                {line}
              </span>
            ))}
          </>
        )
        const className = ['dp-stat', stat.mobileHidden ? 'mobile-hidden' : ''].join(' ').trim()
        return stat.onClick ? (
          <button key={stat.key} type="button" className={className} onClick={stat.onClick}>
            {body}
          </button>
        ) : (
          <div key={stat.key} className={className}>
            {body}
          </div>
        )
      })}
    </div>
  )
}

export interface TabItem {
  key: string
  label: string
  count?: number
  mobileHidden?: boolean
}

export function Tabs({ tabs, activeKey, onChange, ariaLabel = 'View options', label }: { tabs: readonly TabItem[]; activeKey: string; onChange: (key: string) => void; ariaLabel?: string; label?: string }) {
  return (
    <div className="dp-tabs">
      {label && <span className="dp-tabs-label">{label}</span>}
      <div role="tablist" aria-label={ariaLabel}>
        {tabs.map((tab) => (
          <button
            key={tab.key}
            type="button"
            role="tab"
            aria-selected={tab.key === activeKey}
            className={[tab.key === activeKey ? 'active' : '', tab.mobileHidden ? 'mobile-hidden' : ''].join(' ').trim()}
            onClick={() => { onChange(tab.key) }}
          >
            {tab.label}
            {tab.count !== undefined && ` (${String(tab.count)})`}
          </button>
        ))}
      </div>
    </div>
  )
}
