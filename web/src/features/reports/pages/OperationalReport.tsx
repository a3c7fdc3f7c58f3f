import { useQuery } from '@tanstack/react-query'
import { useRef, useState } from 'react'
import { DataPage } from '../../../kit/dataPage/index.ts'
import { Field, Input } from '../../../kit/Field.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { useSettings } from '../../../platform/settings/useSettings.ts'
import { ReportsClient } from '../services/reportClients.ts'
import type { ReportRow } from '../services/reportPage.ts'
import { todayInputs } from '../services/reportPeriod.ts'
import { CompleteReportPage } from './CompleteReportPage.tsx'
import { printPayment } from './printPayment.ts'
import { cellText, type ReportColumn } from './reportFormat.ts'
import { ReportQueries } from '../reportQueries.ts'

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

const PresaleItemColumns: ReportColumn[] = [
  { key: 'description', header: 'Item' },
  { key: 'code', header: 'Code' },
  { key: 'quantity', header: 'Quantity', kind: 'number' },
  { key: 'gross', header: 'Gross', kind: 'money' },
  { key: 'discount', header: 'Discount', kind: 'money' },
  { key: 'net', header: 'Net', kind: 'money' },
]

const textOf = (value: unknown): string => (typeof value === 'string' ? value : '')

// One payment prints at a time across the report: the row printing, and the last row's failure.
function usePaymentPrinting() {
  const { formatCurrency, settings } = useSettings()
  const [printing, setPrinting] = useState<ReportRow | null>(null)
  const [failure, setFailure] = useState<{ row: ReportRow; text: string } | null>(null)
  const running = useRef(false)
  const print = async (payment: ReportRow): Promise<void> => {
    if (running.current) return
    running.current = true
    setPrinting(payment)
    setFailure(null)
    const business = { name: textOf(settings.storeName), address: textOf(settings.storeAddress), phone: textOf(settings.storePhone) }
    const text = await printPayment(payment, (amount) => formatCurrency(amount), business)
    if (text) setFailure({ row: payment, text })
    setPrinting(null)
    running.current = false
  }
  return { printing, failure, print }
}

function PrintPaymentButton({ payment, printing }: { payment: ReportRow; printing: ReturnType<typeof usePaymentPrinting> }) {
  return (
    <span>
      <button type="button" className="kit-button" disabled={printing.printing !== null} onClick={(event) => { event.stopPropagation(); void printing.print(payment) }}>
        Print Payment
      </button>
      {printing.failure?.row === payment && <span role="alert" className="report-error">{printing.failure.text}</span>}
    </span>
  )
}

// A pre-sale journal's items, loaded when it is chosen.
function PresaleItems({ journal, onClose }: { journal: ReportRow; onClose: () => void }) {
  const { formatCurrency } = useSettings()
  const journalId = Number(journal.journalId)
  const items = useQuery(ReportQueries.presaleItems(journalId))
  return (
    <Modal open title={<>Pre-sale items — {textOf(journal.receiptNo) ? <bdi>{textOf(journal.receiptNo)}</bdi> : `#${String(journalId)}`}</>} onClose={onClose}>
      <DataPage.Table
        columns={PresaleItemColumns.map((column) => ({ key: column.key, header: column.header, render: (row: ReportRow) => cellText(row, column, (amount) => formatCurrency(amount)) }))}
        rows={items.data ?? []}
        isLoading={items.isPending}
        isError={items.isError}
        error={new Error('Failed to load pre-sale items.')}
        onRetry={() => void items.refetch()}
        emptyTitle="No items"
      />
    </Modal>
  )
}

// Payments and pre-sales: a summary of a period (today by default); a summary row opens its details.
export function OperationalReport({ kind }: { kind: keyof typeof Kinds }) {
  const config = Kinds[kind]
  const { formatCurrency } = useSettings()
  const [period, setPeriod] = useState(() => todayInputs())
  const [chosen, setChosen] = useState<ReportRow | null>(null)
  const summary = useQuery(ReportQueries.operationalSummary(kind, period))
  const [journal, setJournal] = useState<ReportRow | null>(null)
  const printing = usePaymentPrinting()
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
          onRemovePinned={() => { setChosen(null); setJournal(null) }}
          rowAction={kind === 'payments' ? { header: '', render: (row) => <PrintPaymentButton payment={row} printing={printing} /> } : undefined}
          onRowClick={kind === 'presales' ? setJournal : undefined}
        />
        {journal && <PresaleItems journal={journal} onClose={() => { setJournal(null) }} />}
      </>
    )
  }
  return (
    <DataPage className="report-page">
      <DataPage.StickyHeader>
        <DataPage.Title title={config.title} />
        <div className="report-period-inputs">
          {(['from', 'to'] as const).map((end) => (
            <Field key={end} label={end === 'from' ? 'From' : 'To'}>
              {({ id }) => <Input id={id} type="datetime-local" value={period[end]} onChange={(event) => { if (event.target.value) setPeriod({ ...period, [end]: event.target.value }) }} />}
            </Field>
          ))}
        </div>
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
