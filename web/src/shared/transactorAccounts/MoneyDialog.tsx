import { useContext, useMemo, useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Field, Input, Select, TextArea, TextField } from '../../kit/Field.tsx'
import { FormDialog } from '../../kit/FormDialog.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { PreviewFrame } from '../../kit/PreviewFrame.tsx'
import { RecordPicker } from '../../kit/RecordPicker.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { UnconfirmedNotice, useWrite, type WriteResult } from '../attemptKeys/index.ts'
import { useBankAccounts } from '../payments/paymentQueries.ts'
import { SettingsContext } from '../../platform/settings/useSettings.ts'
import { receiptAction, storedReceiptFormat, type ReceiptAction } from '../printing/receipts/receiptFormat.ts'
import { printDepositReceipt, renderDepositReceipt, type DepositReceiptData, type ReceiptCompany } from './depositReceipt.ts'
import { choosableTransactors, PaymentModes, postingBody, PostingTitles, type MoneyPosting, type PaymentMode, type PostingMode } from './moneyPosting.ts'
import { postingEndpoint, sendPosting } from './sendPosting.ts'
import { localToday, placeOfPosting } from './placeOfPosting.ts'
import './transactorAccounts.css'

export interface DialogTransactor {
  transactorId: number
  fullName: string
  mobileNo: string
  balance: number
}

interface MoneyDialogProps {
  mode: PostingMode
  transactors: readonly DialogTransactor[]
  onClose: (journalId?: number) => void
  onSuccess?: (reply: unknown) => void
}


const text = (value: unknown): string => (typeof value === 'string' ? value : '')

type PostingSent = MoneyPosting & { transactorId: number }
type PostingPlaceOf = Awaited<ReturnType<typeof placeOfPosting>>
type Posted = Awaited<ReturnType<typeof sendPosting>>

interface Recorded {
  journalId: number
  receipt: DepositReceiptData
}

// Money received from or paid to a transactor, and a customer's deposit with its receipt.
export function MoneyDialog({ mode, transactors, onClose, onSuccess }: MoneyDialogProps) {
  const settings = useContext(SettingsContext)
  const config = settings?.config ?? {}
  const format = (amount: number): string => settings?.formatCurrency(amount) ?? amount.toFixed(2)
  const title = PostingTitles[mode]
  const deposit = mode === 'CustomerDeposit'
  const allowNone = config.disableNoReceipt !== true
  const defaultAction = receiptAction(config.defaultReceipt)
  const choosable = useMemo(() => choosableTransactors(transactors), [transactors])

  const posting = useWrite<PostingSent, Posted>({
    endpoint: postingEndpoint(mode),
    kind: 'transactor-posting',
    scope: mode,
    send: ({ transactorId: to, ...body }, signal) => sendPosting(mode, to, body, signal),
  })
  // A posting sent without an answer opens again as it was sent, locked,
  // until it is confirmed or started again.
  const held = posting.body
  const [transactorId, setTransactorId] = useState<number | null>(held?.transactorId ?? (choosable.length === 1 ? choosable[0].transactorId : null))
  const [amount, setAmount] = useState(held === null ? '' : String(held.amount))
  const [paymentMode, setPaymentMode] = useState<PaymentMode>(held?.paymentMode ?? 0)
  const [pickedAccount, setAccountId] = useState<number | null>(held !== null && held.paymentMode !== 0 ? held.paymentAccountId : null)
  const [date, setDate] = useState(held?.date ?? localToday())
  const [remarks, setRemarks] = useState(held?.remarks ?? '')
  const [receipt, setReceipt] = useState<ReceiptAction>(defaultAction === 'none' && !allowNone ? 'print' : defaultAction)
  const [error, setError] = useState('')
  const [recorded, setRecorded] = useState<Recorded | null>(null)
  const [printNote, setPrintNote] = useState('')
  const [place, setPlace] = useState<PostingPlaceOf | null>(null)
  const printing = useSingleFlight()
  const busy = posting.busy
  const locked = posting.locked

  // Card and bank postings go through the sales bank accounts; the first stands chosen until another is picked.
  const accounts = useBankAccounts(false, paymentMode !== 0)
  const banks = accounts.status === 'ready' ? accounts.items : []
  const accountId = pickedAccount ?? banks.at(0)?.id ?? null
  const chosen = choosable.find((entry) => entry.transactorId === transactorId) ?? null
  const company: ReceiptCompany = { name: text(config.companyName), address: text(config.address), phone: text(config.phoneNo) }

  // A second press while the receipt prints is ignored, so one press is one print.
  const print = async (receiptData: DepositReceiptData): Promise<void> => {
    const outcome = await printing.start(
      { run: () => printDepositReceipt(receiptData, company, storedReceiptFormat(), config), success: () => '', failure: '' },
      { quiet: true },
    )
    if (outcome.kind === 'done') setPrintNote(outcome.result ?? '')
  }

  const settle = async (result: WriteResult<Posted>, where: PostingPlaceOf | null): Promise<void> => {
    if (result.kind === 'refused') setError(describeError(result.error, 'Transaction failed. Please try again.'))
    if (result.kind !== 'confirmed' || !chosen || where === null) return
    const value = Number(amount)
    const { reply, uniqueReference } = result.result
    if (!deposit) {
      onSuccess?.(reply)
      onClose()
      return
    }
    const journalId = Number(reply)
    if (receipt === 'none') {
      onClose(journalId)
      return
    }
    const receiptData: DepositReceiptData = {
      journalId,
      amount: value,
      date,
      transactor: chosen.fullName,
      paymentMethod: PaymentModes.find((entry) => entry.value === paymentMode)?.label ?? 'Cash',
      reference: uniqueReference,
      remarks: remarks.trim() === '' ? null : remarks.trim(),
      store: where.storeName,
      pointOfSale: where.posName,
      formattedAmount: format(value),
    }
    setRecorded({ journalId, receipt: receiptData })
    if (receipt === 'print') await print(receiptData)
  }

  const submit = async (): Promise<void> => {
    if (busy) return
    const value = Number(amount)
    const refusal = !chosen ? 'Select a transactor' : !Number.isFinite(value) || value < 0.01 ? 'Enter a valid amount' : paymentMode !== 0 && accountId === null ? 'Select a payment account' : ''
    setError(refusal)
    if (refusal !== '' || !chosen) return
    // A locked posting goes again exactly as it was, from where it was first sent.
    const where = locked && place !== null ? place : await placeOfPosting()
    setPlace(where)
    const body = { ...postingBody({ amount: value, paymentMode, paymentAccountId: accountId, date, remarks }, where, ''), transactorId: chosen.transactorId }
    await settle(locked && posting.body !== null ? await posting.retry() : await posting.submit(body), where)
  }

  const close = (): void => {
    if (busy || printing.busy) return
    posting.cancel()
    onClose(recorded?.journalId)
  }

  if (recorded) {
    return (
      <Modal
        open
        onClose={close}
        title={title}
        width="lg"
        footer={
          <>
            <Button onClick={close} disabled={printing.busy}>
              Close
            </Button>
            <LoadingButton loading={printing.busy} loadingText="Printing…" onClick={() => void print(recorded.receipt)}>
              Print receipt
            </LoadingButton>
          </>
        }
      >
        <Alert tone="success">Deposit recorded successfully. Reference: {recorded.journalId}</Alert>
        {printNote !== '' && <Alert tone="warning">{printNote}</Alert>}
        <PreviewFrame title="Receipt preview" className="money-dialog__preview" document={renderDepositReceipt(recorded.receipt, company, storedReceiptFormat(), config)} />
      </Modal>
    )
  }

  return (
    <FormDialog open onClose={close} title={title} onSubmit={() => void submit()} busy={busy} error={error} submitLabel={`Post ${title}`} busyLabel="Posting…">
      <div className="money-dialog">
        {choosable.length !== 1 && !locked && (
          <RecordPicker
            label="Transactors"
            records={choosable}
            keyOf={(entry) => entry.transactorId}
            labelOf={(entry) => entry.fullName}
            searchTextOf={(entry) => entry.mobileNo}
            detailOf={(entry) => `${entry.mobileNo} · ${format(entry.balance)}`}
            selected={transactorId}
            onPick={(entry) => { setTransactorId(entry.transactorId); }}
            placeholder="Search by name or phone…"
            limit={8}
          />
        )}
        {chosen && <p className="money-dialog__chosen">{chosen.fullName}</p>}
        <TextField label="Amount" type="number" min={0.01} step={0.01} value={amount} disabled={locked} onChange={(event) => { setAmount(event.target.value); }} />
        <Field label="Payment Mode">
          {({ id }) => (
            <Select id={id} value={paymentMode} disabled={locked} onChange={(event) => { setPaymentMode(Number(event.target.value) as PaymentMode); }}>
              {PaymentModes.map((entry) => (
                <option key={entry.value} value={entry.value}>
                  {entry.label}
                </option>
              ))}
            </Select>
          )}
        </Field>
        {paymentMode !== 0 && (
          <Field label="Account" error={accounts.status === 'failed' ? 'Failed to load bank accounts' : undefined}>
            {({ id }) => (
              <Select id={id} value={accountId ?? ''} disabled={locked} onChange={(event) => { setAccountId(event.target.value === '' ? null : Number(event.target.value)); }}>
                {banks.map((account) => (
                  <option key={account.id} value={account.id}>
                    {account.description}
                  </option>
                ))}
              </Select>
            )}
          </Field>
        )}
        <Field label="Date">{({ id }) => <Input id={id} type="date" value={date} disabled={locked} onChange={(event) => { setDate(event.target.value); }} />}</Field>
        <Field label="Remarks">{({ id }) => <TextArea id={id} placeholder="Optional notes…" value={remarks} disabled={locked} onChange={(event) => { setRemarks(event.target.value); }} />}</Field>
        {deposit && (
          <Field label="Receipt">
            {({ id }) => (
              <Select id={id} value={receipt} onChange={(event) => { setReceipt(event.target.value as ReceiptAction); }}>
                <option value="print">Print automatically</option>
                <option value="preview">Preview receipt</option>
                {allowNone && <option value="none">No receipt</option>}
              </Select>
            )}
          </Field>
        )}
        <UnconfirmedNotice write={posting} onRetry={() => void submit()} />
      </div>
    </FormDialog>
  )
}
