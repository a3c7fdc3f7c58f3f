import { useState } from 'react'
import { TextField } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { TransactorAccountService } from '../../../shared/transactorAccounts/index.ts'
import { useGuests } from './frontDeskQueries.ts'
import { createdGuestId, createFailureText, emptyNewGuest, listedGuest, newGuestBody, newGuestProblem, NewGuestTexts, type NewGuestForm } from './newGuest.ts'

interface Props {
  onClose: () => void
  onAdded: (guestId: number) => void
}

// A new sales customer for the stay. Once the service has taken it, only the
// guest list is read again: a second press never adds a second customer.
export function NewGuestDialog({ onClose, onAdded }: Props) {
  const guests = useGuests()
  const [form, setForm] = useState<NewGuestForm>(emptyNewGuest)
  const [createdId, setCreatedId] = useState<number | null>(null)
  const [error, setError] = useState<string | null>(null)
  const [busy, setBusy] = useState(false)
  const field = (name: keyof NewGuestForm) => ({
    value: form[name],
    disabled: createdId !== null,
    onChange: (event: { target: { value: string } }) => {
      setForm((current) => ({ ...current, [name]: event.target.value }))
    },
  })

  const findInList = async (id: number): Promise<void> => {
    const fresh = await guests.refetch()
    if (fresh.isError) setError(NewGuestTexts.refreshFailed)
    else if (listedGuest(fresh.data, id) === null) setError(NewGuestTexts.notListed)
    else onAdded(id)
  }

  const create = async (): Promise<void> => {
    const problem = newGuestProblem(form)
    if (problem !== null) {
      setError(problem)
      return
    }
    const reply = await TransactorAccountService.saveCustomer(newGuestBody(form)).catch((failure: unknown) => ({ failure }))
    if (typeof reply === 'object' && reply !== null && 'failure' in reply) {
      setError(createFailureText(reply.failure))
      return
    }
    const id = createdGuestId(reply)
    if (id === null) {
      setError(NewGuestTexts.noId)
      return
    }
    setCreatedId(id)
    await findInList(id)
  }

  const submit = async (): Promise<void> => {
    setBusy(true)
    setError(null)
    try {
      await (createdId === null ? create() : findInList(createdId))
    } finally {
      setBusy(false)
    }
  }

  return (
    <FormDialog
      open
      onClose={onClose}
      title="New guest"
      onSubmit={() => void submit()}
      busy={busy}
      error={error}
      submitLabel={createdId === null ? 'Add guest' : 'Refresh guests'}
      busyLabel={createdId === null ? 'Adding…' : 'Refreshing…'}
    >
      <TextField label="First name" required autoComplete="off" {...field('firstName')} />
      <TextField label="Last name" autoComplete="off" {...field('lastName')} />
      <TextField label="Mobile number" type="tel" required autoComplete="off" {...field('mobileNo')} />
      <TextField label="Email address" type="email" autoComplete="off" {...field('emailAddress')} />
      <TextField label="Address" required autoComplete="off" {...field('address')} />
    </FormDialog>
  )
}
