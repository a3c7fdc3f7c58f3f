import { useContext, useState } from 'react'
import { Badge } from '../../kit/Badge.tsx'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { DataPage } from '../../kit/dataPage/index.ts'
import { Input, Select } from '../../kit/Field.tsx'
import { Alert } from '../../kit/Alert.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { SettingsContext } from '../../platform/settings/useSettings.ts'
import type { StaffSummary } from './cashControlService.ts'
import { accountTotals, daysAgo, matchesSearch, statusLabel, statusTone, transactionTypes } from './cashFigures.ts'
import { useAccountBreakdown, useEvacuationSummary } from './cashQueries.ts'
import { CashToBankDialog } from './CashToBankDialog.tsx'
import { EvacuateDialog } from './EvacuateDialog.tsx'
import { PendingSalesPanel } from './PendingSalesPanel.tsx'
import './cashManagement.css'

const DateChoices = [
  { label: 'Today', days: 0 },
  { label: 'Yesterday', days: 1 },
  { label: '2 days ago', days: 2 },
]

const namedChoices = (pairs: [number | null, string][], fallback: string): { id: number; name: string }[] => {
  const byId = new Map<number, string>()
  for (const [id, name] of pairs) if (id !== null) byId.set(id, name || `${fallback} ${String(id)}`)
  return [...byId.entries()].map(([id, name]) => ({ id, name })).sort((a, b) => a.name.localeCompare(b.name))
}

export function CashEvacuationScreen() {
  const settings = useContext(SettingsContext)
  const money = (amount: number): string => settings?.formatCurrency(amount) ?? amount.toFixed(2)
  const [date, setDate] = useState(daysAgo(0))
  const [purchases, setPurchases] = useState(false)
  const [outletId, setOutletId] = useState<number | null>(null)
  const [staffId, setStaffId] = useState<number | null>(null)
  const [search, setSearch] = useState('')
  const [opened, setOpened] = useState<number | null>(null)
  const [evacuating, setEvacuating] = useState<StaffSummary | null>(null)
  const [toBank, setToBank] = useState(false)
  const [openAccount, setOpenAccount] = useState<number | null>(null)
  const filters = { date, outletId, purchases }
  const summary = useEvacuationSummary(filters)
  const breakdown = useAccountBreakdown(filters)
  const needle = search.trim().toLowerCase()

  const staff = (summary.data?.staff ?? []).filter(
    (entry) => (staffId === null || entry.staffId === staffId) && matchesSearch(needle, entry.staffName, entry.outlet, entry.status),
  )
  const items = (breakdown.data?.items ?? []).filter(
    (item) => (staffId === null || item.staffId === staffId) && matchesSearch(needle, item.account, item.outlet, item.type, item.staffName, item.enteredBy),
  )
  const totals = accountTotals(items)
  const outlets = namedChoices([...(summary.data?.staff ?? []).map((entry): [number | null, string] => [entry.outletId, entry.outlet]), ...(breakdown.data?.items ?? []).map((item): [number | null, string] => [item.outletId, item.outlet])], 'Outlet')
  const people = namedChoices([...(summary.data?.staff ?? []).map((entry): [number | null, string] => [entry.staffId, entry.staffName]), ...(breakdown.data?.items ?? []).map((item): [number | null, string] => [item.staffId, item.staffName])], 'Staff')
  const figures = summary.data
  const heading = new Date(`${date}T00:00:00`).toLocaleDateString(undefined, { weekday: 'long', day: 'numeric', month: 'long' })

  return (
    <DataPage className="cash-evacuation">
      <DataPage.StickyHeader>
        <p className="cash-evacuation__area">Accounts</p>
        <DataPage.Title
          title="Cash Evacuation"
          actions={
            <>
              <Button onClick={() => void Promise.all([summary.refetch(), breakdown.refetch()])}>Refresh</Button>
              <Button variant="primary" onClick={() => { setToBank(true); }}>
                Cash to Bank
              </Button>
            </>
          }
        />
        <DataPage.SearchBar value={search} onChange={setSearch} placeholder="Search cashier, outlet, status..." />
      </DataPage.StickyHeader>
      <div className="cash-evacuation__filters">
        {DateChoices.map((choice) => (
          <Button key={choice.label} size="sm" selected={date === daysAgo(choice.days)} onClick={() => { setDate(daysAgo(choice.days)); }}>
            {choice.label}
          </Button>
        ))}
        <Input type="date" aria-label="Date" value={date} onChange={(event) => {
            if (event.target.value) setDate(event.target.value)
          }} />
        <Select aria-label="Outlet" value={outletId ?? ''} onChange={(event) => { setOutletId(event.target.value === '' ? null : Number(event.target.value)); }}>
          <option value="">All outlets</option>
          {outlets.map((outlet) => (
            <option key={outlet.id} value={outlet.id}>
              {outlet.name}
            </option>
          ))}
        </Select>
        <Select aria-label="Staff" value={staffId ?? ''} onChange={(event) => { setStaffId(event.target.value === '' ? null : Number(event.target.value)); }}>
          <option value="">All staff</option>
          {people.map((person) => (
            <option key={person.id} value={person.id}>
              {person.name}
            </option>
          ))}
        </Select>
      </div>
      <DataPage.Tabs
        tabs={[
          { key: 'sales', label: 'Sales' },
          { key: 'purchases', label: 'Purchases' },
        ]}
        activeKey={purchases ? 'purchases' : 'sales'}
        onChange={(key) => { setPurchases(key === 'purchases'); }}
        label="Cash kind"
      />
      {figures && (
        <DataPage.Stats
          stats={[
            { key: 'sales', label: purchases ? 'Total Purchases' : 'Total Sales', value: money(figures.totalSales) },
            { key: 'refunds', label: purchases ? 'Supplier Refunds' : 'Total Refunds', value: money(figures.totalRefunds) },
            { key: 'expected', label: 'Expected Cash', value: money(figures.expectedCash) },
            { key: 'evacuated', label: 'Evacuated', value: money(figures.evacuated) },
            { key: 'shortage', label: 'Shortage', value: money(figures.totalShortage) },
            { key: 'accuracy', label: 'Accuracy', value: `${figures.accuracy.toFixed(1)}%` },
          ]}
        />
      )}
      {!purchases && <PendingSalesPanel filters={{ date, staffId, outletId }} money={money} />}
      <Card title={`${heading} Summary`} className="cash-evacuation__summary">
        {summary.isLoading && <p>Loading cash evacuation summary...</p>}
        {summary.isError && <Alert tone="danger">Failed to load cash evacuation summary.</Alert>}
        {figures && (
          <p>
            {staff.length} cashier(s) shown · {money(figures.balance)} balance
          </p>
        )}
        {figures && staff.length === 0 && <p>No cash activity found for this date.</p>}
        <div className="cash-evacuation__cards">
          {staff.map((entry) => {
            const key = `${String(entry.staffId)}:${String(entry.outletId)}`
            const open = opened === entry.staffId
            const own = accountTotals((breakdown.data?.items ?? []).filter((item) => item.staffId === entry.staffId))
            return (
              <article key={key} className="cashier-card">
                <button type="button" className="cashier-card__head" aria-expanded={open} onClick={() => { setOpened(open ? null : entry.staffId); }}>
                  <strong>{entry.staffName}</strong>
                  <span>{entry.outlet || 'No outlet'}</span>
                  <span>{entry.date}</span>
                  <Badge tone={statusTone(entry.status)}>{statusLabel(entry.status)}</Badge>
                </button>
                <dl className="cashier-card__figures">
                  <dt>{purchases ? 'Net Outflow' : 'Net Inflow'}</dt>
                  <dd>{money(entry.netInflow)}</dd>
                  <dt>Cash</dt>
                  <dd>{money(entry.cashAmount)}</dd>
                  <dt>Card</dt>
                  <dd>{money(entry.cardAmount)}</dd>
                  <dt>Bank</dt>
                  <dd>{money(entry.bankAmount + entry.chequeAmount + entry.webAmount)}</dd>
                  <dt>Credit</dt>
                  <dd>{money(entry.creditAmount)}</dd>
                </dl>
                <p>
                  {money(entry.balance)} · {money(entry.evacuated)} evacuated
                </p>
                {open && (
                  <div className="cashier-card__more">
                    <h4>Transaction Types</h4>
                    <ul>
                      {transactionTypes(entry, purchases).map((row) => (
                        <li key={row.label}>
                          {row.label}: {money(row.amount)}
                        </li>
                      ))}
                    </ul>
                    <h4>Accounts</h4>
                    {own.length === 0 ? (
                      <p>No movement</p>
                    ) : (
                      <ul>
                        {own.map((total) => (
                          <li key={total.accountId}>
                            {total.account}: {money(total.net)}
                          </li>
                        ))}
                      </ul>
                    )}
                    <Button variant="primary" onClick={() => { setEvacuating(entry); }}>
                      {purchases ? 'Evacuate Purchase Cash' : 'Evacuate Cash'}
                    </Button>
                  </div>
                )}
              </article>
            )
          })}
        </div>
      </Card>
      <Card title="Account Breakdown" className="cash-evacuation__breakdown">
        {breakdown.isLoading && <p>Loading account breakdown...</p>}
        {breakdown.isError && <Alert tone="danger">Failed to load account breakdown.</Alert>}
        {breakdown.data && (
          <p>
            {money(breakdown.data.totalInflow)} in · {money(breakdown.data.totalOutflow)} out · {money(breakdown.data.netMovement)} net
          </p>
        )}
        {breakdown.data && totals.length === 0 && <p>No account movements found for this date.</p>}
        {totals.map((total) => (
          <div key={total.accountId} className="breakdown-account">
            <button type="button" aria-expanded={openAccount === total.accountId} onClick={() => { setOpenAccount(openAccount === total.accountId ? null : total.accountId); }}>
              {total.account} · {money(total.inflow)} in · {money(total.outflow)} out · {money(total.net)} net
            </button>
            {openAccount === total.accountId && (
              <Table>
                <TableHead titles={['Type', 'Outlet', 'User', 'In', 'Out', 'Net']} />
                <tbody>
                  {total.rows.map((row, index) => (
                    <tr key={index}>
                      <td>{row.type}</td>
                      <td>{row.outlet}</td>
                      <td>{row.staffName || row.enteredBy || '-'}</td>
                      <td className="num">{money(row.inflow)}</td>
                      <td className="num">{money(row.outflow)}</td>
                      <td className="num">{money(row.netMovement)}</td>
                    </tr>
                  ))}
                </tbody>
              </Table>
            )}
          </div>
        ))}
      </Card>
      {evacuating && <EvacuateDialog staff={evacuating} date={date} purchases={purchases} money={money} onClose={() => { setEvacuating(null); }} />}
      {toBank && <CashToBankDialog date={date} balance={figures?.balance ?? 0} money={money} onClose={() => { setToBank(false); }} />}
    </DataPage>
  )
}
