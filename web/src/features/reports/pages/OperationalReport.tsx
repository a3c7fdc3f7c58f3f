import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { DataPage } from '../../../kit/dataPage/index.ts'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { reportKeys } from '../queryKeys.ts'
import { ReportsClient } from '../services/reportClients.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { sentPeriod, todayInputs } from '../services/reportPeriod.ts'
import { CompleteReportPage } from './CompleteReportPage.tsx'
import { printPayment } from './printPayment.ts'
import { cellText, type ReportColumn } from './reportFormat.ts'

const Kinds = {
  payments: {
    title: 'Payments Report',
    key: 'typeId',
    summary: [
      { key: 'group', header: 'Payment Type' },
      { key: 'count', header: 'Payments', kind: 'number' },
      { key: 'amount', header: 'Paid Amount', kind: 'money' },
      { key: 'totalAmount', header: 'Transaction Value', kind: 'money' },
    ],
    details: [
      { key: 'date', header: 'Date', kind: 'dateTime' },
      { key: 'receiptNo', header: 'Receipt' },
      { key: 'paymentType', header: 'Payment Type' },
      { key: 'journalId', header: 'Transaction' },
      { key: 'party', header: 'Customer / Supplier' },
      { key: 'staff', header: 'Staff' },
      { key: 'outlet', header: 'Outlet' },
      { key: 'paidAmount', header: 'Paid', kind: 'money' },
    ],
  },
  presales: {
    title: 'Pre-sales Report',
    key: 'presellerId',
    summary: [
      { key: 'group', header: 'Pre-seller' },
      { key: 'count', header: 'Transactions', kind: 'number' },
      { key: 'quantity', header: 'Quantity', kind: 'number' },
      { key: 'gross', header: 'Gross', kind: 'money' },
      { key: 'discount', header: 'Discount', kind: 'money' },
      { key: 'net', header: 'Net', kind: 'money' },
    ],
    details: [
      { key: 'date', header: 'Date', kind: 'dateTime' },
      { key: 'receiptNo', header: 'Receipt' },
      { key: 'party', header: 'Customer / Supplier' },
      { key: 'staff', header: 'Staff' },
      { key: 'net', header: 'Net', kind: 'money' },
    ],
  },
} satisfies Record<string, { title: string; key: string; summary: ReportColumn[]; details: ReportColumn[] }>

const textOf = (value: unknown): string => (typeof value === 'string' ? value : '')

function PrintPaymentButton({ payment }: { payment: ReportRow }) {
  const { formatCurrency, settings } = useSettings()
  const [busy, setBusy] = useState(false)
  const [failure, setFailure] = useState<string | null>(null)
  const run = async () => {
    if (busy) return
    setBusy(true)
    setFailure(null)
    const business = { name: textOf(settings.storeName), address: textOf(settings.storeAddress), phone: textOf(settings.storePhone) }
    setFailure(await printPayment(payment, (amount) => formatCurrency(amount), business))
    setBusy(false)
  }
  return (
    <span>
      <button type="button" className="kit-button" disabled={busy} onClick={(event) => { event.stopPropagation(); void run() }}>
        Print Payment
      </button>
      {failure && <span role="alert" className="report-error">{failure}</span>}
    </span>
  )
}

// Payments and pre-sales: a summary of the day; a summary row opens its details.
export function OperationalReport({ kind }: { kind: keyof typeof Kinds }) {
  const config = Kinds[kind]
  const { formatCurrency } = useSettings()
  const [period] = useState(() => todayInputs())
  const [chosen, setChosen] = useState<ReportRow | null>(null)
  const summary = useQuery({ queryKey: reportKeys.summary(kind, period), queryFn: ({ signal }) => ReportsClient.operationalSummary(kind, { ...sentPeriod(period) }, signal) })
  const [journal, setJournal] = useState<number | null>(null)
  const items = useQuery({ queryKey: reportKeys.presaleItems(journal ?? 0), queryFn: ({ signal }) => ReportsClient.presaleItems(journal ?? 0, signal), enabled: journal !== null })
  if (chosen) {
    const value = chosen.groupValue ?? chosen.id ?? chosen.group
    return (
      <>
        <CompleteReportPage
          title={config.title}
          mode="dateTime"
          initial={{ ...period, search: '' }}
          columns={config.details}
          reloadKey={String(value)}
          fetchPage={(filters, cursor, signal) => ReportsClient.operationalDetails(kind, { from: filters.from, to: filters.to, [config.key]: String(value), pageSize: 10_000, cursor }, signal)}
          emptyTitle="No records"
          emptyDescription="Try adjusting the date range"
          failureText={`Failed to load ${config.title.toLowerCase()}.`}
          pinned={[{ field: 'group', label: config.summary[0].header, value: String(chosen.group), pinned: true }]}
          onRemovePinned={() => { setChosen(null) }}
          rowAction={kind === 'payments' ? { header: '', render: (row) => <PrintPaymentButton payment={row} /> } : undefined}
          onRowClick={kind === 'presales' ? (row) => { setJournal(Number(row.journalId)) } : undefined}
        />
        {journal !== null && items.isError && <p role="alert">Failed to load pre-sale items.</p>}
      </>
    )
  }
  return (
    <DataPage className="report-page">
      <DataPage.StickyHeader>
        <DataPage.Title title={config.title} />
      </DataPage.StickyHeader>
      <DataPage.Table
        columns={config.summary.map((column) => ({ key: column.key, header: column.header, render: (row: ReportRow) => cellText(row, column, (amount) => formatCurrency(amount)) }))}
        rows={summary.data?.items ?? []}
        isLoading={summary.isPending}
        isError={summary.isError}
        error={new Error(`Failed to load ${config.title.toLowerCase()}.`)}
        onRetry={() => void summary.refetch()}
        emptyTitle="No records"
        emptyDescription="Try adjusting the date range"
        onRowClick={setChosen}
      />
    </DataPage>
  )
}
