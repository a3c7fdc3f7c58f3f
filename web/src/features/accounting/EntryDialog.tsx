import { useRef, useState, type ReactNode } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Field, Input, Select } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { AccountTypes } from './accountingPages.ts'
import type { AccountingCatalogue, LedgerAccount } from './accountingService.ts'
import { useSaveEntry } from './accountingQueries.ts'
import { EntryTitles, type EntryKind, type EntryValues } from './entryForm.ts'

interface Props {
  kind: EntryKind
  initial: EntryValues
  catalogue: AccountingCatalogue
  onClose: () => void
  onSaved: () => void
}

const cashAndBank = (accounts: readonly LedgerAccount[]) => accounts.filter((account) => account.typeId === 1 || account.typeId === 2)

// Which accounts a posting may debit and credit, by its kind.
function postingAccounts(kind: unknown, accounts: readonly LedgerAccount[]): { debit: LedgerAccount[]; credit: LedgerAccount[] } {
  if (kind === 'Transfer') return { debit: cashAndBank(accounts), credit: cashAndBank(accounts) }
  if (kind === 'Opening balance') return { debit: cashAndBank(accounts), credit: accounts.filter((account) => account.accountHeadId === 1 || account.accountHeadId === 4) }
  if (kind === 'Adjustment') return { debit: cashAndBank(accounts), credit: [...accounts] }
  return { debit: [...accounts], credit: [...accounts] }
}

const text = (value: unknown): string => (typeof value === 'string' || typeof value === 'number' ? String(value) : '')

// One accounting entry. Its values, requestId included, are drawn when it
// opens, so pressing save again after a failure sends the same request.
export function EntryDialog({ kind, initial, catalogue, onClose, onSaved }: Props) {
  const [values, setValues] = useState(initial)
  const [error, setError] = useState('')
  const save = useSaveEntry()
  const running = useRef(false)
  const set = (field: string) => (event: { target: { value: string } }) => {
    setValues((current) => ({ ...current, [field]: event.target.value }))
  }

  const submit = async (): Promise<void> => {
    if (running.current) return
    running.current = true
    setError('')
    try {
      await save.mutateAsync({ kind, values })
      onSaved()
    } catch (failure) {
      setError(describeError(failure, 'The entry could not be saved.'))
    } finally {
      running.current = false
    }
  }

  const select = (label: string, field: string, options: { value: number; label: string }[]): ReactNode => (
    <Field label={label}>
      {({ id }) => (
        <Select id={id} value={text(values[field])} onChange={set(field)}>
          <option value="">Select…</option>
          {options.map((option) => (
            <option key={option.value} value={option.value}>
              {option.label}
            </option>
          ))}
        </Select>
      )}
    </Field>
  )
  const input = (label: string, field: string, type = 'text', maxLength = 250): ReactNode => (
    <Field label={label}>
      {({ id }) => <Input id={id} type={type} maxLength={type === 'text' ? maxLength : undefined} min={type === 'number' ? 0 : undefined} step={type === 'number' ? 0.01 : undefined} value={text(values[field])} onChange={set(field)} />}
    </Field>
  )
  const accountOptions = (accounts: readonly LedgerAccount[]) => accounts.map((account) => ({ value: account.accountId, label: account.description }))
  const { debit, credit } = postingAccounts(values.kind, catalogue.accounts)

  return (
    <Modal
      open
      onClose={onClose}
      closable={!save.isPending}
      title={EntryTitles[kind](values)}
      footer={
        <>
          <Button onClick={onClose} disabled={save.isPending}>
            Cancel
          </Button>
          <LoadingButton loading={save.isPending} loadingText="Saving…" onClick={() => void submit()}>
            Confirm and save
          </LoadingButton>
        </>
      }
    >
      <div className="entry-dialog">
        {kind === 'account' && (
          <>
            {input('Account name', 'description', 'text', 50)}
            {select('Nominal ledger', 'nominalId', catalogue.nominals.map((nominal) => ({ value: nominal.nominalId, label: nominal.description })))}
            {select('Account type', 'typeId', AccountTypes.map((label, value) => ({ value, label })))}
          </>
        )}
        {kind === 'posting' && (
          <>
            {select('Debit account', 'debitAccountId', accountOptions(debit))}
            {select('Credit account', 'creditAccountId', accountOptions(credit))}
            {input('Amount', 'amount', 'number')}
            {input('Posting date', 'date', 'date')}
            {input('Reason / reference', 'remarks')}
          </>
        )}
        {kind === 'reverse' && (
          <>
            {input('Posting date', 'date', 'date')}
            {input('Reason / reference', 'remarks')}
            <p className="entry-dialog__note">This creates a compensating journal; the original remains in the audit trail.</p>
          </>
        )}
        {kind === 'reconcile' && input('Reason / reference', 'remarks')}
        {error !== '' && <Alert tone="danger">{error}</Alert>}
      </div>
    </Modal>
  )
}
