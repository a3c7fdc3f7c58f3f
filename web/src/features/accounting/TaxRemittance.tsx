import { useRef, useState } from 'react'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { DataPage, type DataColumn } from '../../kit/dataPage/index.ts'
import { Field, Input, Select } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { AccountingService, type TaxSchedule } from './accountingService.ts'
import { utcToday } from './entryForm.ts'

type TaxItem = TaxSchedule['items'][number]

const Modes = [
  { value: 0, label: 'Recorded transactions' },
  { value: 1, label: 'Generated tax values' },
]

// The figures of one calculation and what they were calculated for.
interface Calculated {
  month: string
  mode: number
  schedule: TaxSchedule
}

// Only the figures on the screen can be remitted, and only while the form still asks for them.
const remittable = (shown: Calculated | null, month: string, mode: number): Calculated | null =>
  shown !== null && shown.month === month && shown.mode === mode && !shown.schedule.isPaid && shown.schedule.taxPayable > 0 ? shown : null

const columns: DataColumn<TaxItem>[] = [
  { key: 'code', header: 'Code' },
  { key: 'description', header: 'Item' },
  ...(['net', 'inputTax', 'outputTax', 'taxPayable'] as const).map((key, index) => ({
    key,
    header: ['Net', 'Input tax', 'Output tax', 'Tax payable'][index],
    className: 'num',
    render: (item: TaxItem) => item[key].toFixed(2),
  })),
]

// The month's tax schedule and its remittance. The remittance's requestId is
// drawn with each calculated schedule and reused when the user tries again;
// it posts the month that was calculated, never what the field holds since.
export function TaxRemittance() {
  const [month, setMonth] = useState(utcToday().slice(0, 7))
  const [mode, setMode] = useState(0)
  const [shown, setShown] = useState<Calculated | null>(null)
  const [calculating, setCalculating] = useState(false)
  const flight = useSingleFlight()
  const [message, setMessage] = useState<{ tone: 'success' | 'danger'; text: string } | null>(null)
  const requestId = useRef('')

  const calculate = async (forMonth: string, forMode: number): Promise<void> => {
    setCalculating(true)
    try {
      setShown({ month: forMonth, mode: forMode, schedule: await AccountingService.taxSchedule(forMonth, forMode) })
      requestId.current = crypto.randomUUID()
    } catch (failure) {
      // Figures of an earlier calculation would read as this one's.
      setShown(null)
      setMessage({ tone: 'danger', text: describeError(failure, 'The tax schedule could not be loaded.') })
    } finally {
      setCalculating(false)
    }
  }

  const remit = async (): Promise<void> => {
    const target = remittable(shown, month, mode)
    if (!target) return
    const outcome = await flight.start(
      {
        run: () =>
          AccountingService.write('POST', '/accounting/tax-remittance', { requestId: requestId.current, month: target.month, mode: target.mode, date: utcToday(), remarks: `Sales tax for ${target.month}` }),
        success: () => 'Tax remittance posted.',
        failure: 'The tax remittance could not be posted.',
      },
      { quiet: true },
    )
    if (outcome.kind === 'failed') setMessage({ tone: 'danger', text: outcome.message })
    if (outcome.kind !== 'done') return
    setMessage({ tone: 'success', text: outcome.message })
    await calculate(target.month, target.mode)
  }
  const schedule = shown?.schedule

  return (
    <section className="tax-remittance">
      <div className="tax-remittance__form">
        <Field label="Month">{({ id }) => <Input id={id} type="month" value={month} onChange={(event) => { setMonth(event.target.value); }} />}</Field>
        <Field label="Calculation mode">
          {({ id }) => (
            <Select id={id} value={mode} onChange={(event) => { setMode(Number(event.target.value)); }}>
              {Modes.map((entry) => (
                <option key={entry.value} value={entry.value}>
                  {entry.label}
                </option>
              ))}
            </Select>
          )}
        </Field>
        <Button onClick={() => void calculate(month, mode)} disabled={calculating || flight.busy}>
          Calculate
        </Button>
        {remittable(shown, month, mode) && (
          <LoadingButton loading={flight.busy} disabled={calculating} loadingText="Posting…" onClick={() => void remit()}>
            Remit tax
          </LoadingButton>
        )}
      </div>
      {message && <Alert tone={message.tone}>{message.text}</Alert>}
      {schedule && (
        <>
          <DataPage.Stats
            stats={[
              { key: 'payable', label: 'Tax payable', value: schedule.taxPayable.toFixed(2) },
              { key: 'count', label: 'Transactions', value: schedule.items.length },
              { key: 'status', label: 'Status', value: schedule.isPaid ? 'Remitted' : 'Outstanding' },
            ]}
          />
          <DataPage.Table columns={columns} rows={schedule.items} getRowKey={(item, index) => `${item.code}:${String(index)}`} emptyTitle="No taxable transactions found" />
        </>
      )}
    </section>
  )
}
