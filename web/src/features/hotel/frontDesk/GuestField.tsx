import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select } from '../../../kit/Field.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { GuestListText } from '../hotelService.ts'
import { useGuests } from './frontDeskQueries.ts'
import { GuestFinder } from './GuestFinder.tsx'

const LoadText = 'Unable to load guests. Check your connection and access, then refresh guests.'

interface Props {
  value: number | null
  onChange: (guestId: number | null) => void
  disabled?: boolean
  // Staff who may look up and add customers get the finder beside the list.
  findable?: boolean
}

// The guest of a stay, chosen from the business's customers.
export function GuestField({ value, onChange, disabled = false, findable = false }: Props) {
  const guests = useGuests()
  const [finding, setFinding] = useState(false)
  const failure = guests.isError ? (guests.error instanceof Error && guests.error.message === GuestListText ? GuestListText : describeError(guests.error, LoadText)) : undefined
  return (
    <div className="hotel-guest-field">
    <Field
      label="Guest"
      error={failure}
      trailing={
        <Button size="sm" disabled={disabled || guests.isFetching} onClick={() => void guests.refetch()}>
          Refresh guests
        </Button>
      }
    >
      {({ id, describedBy }) => (
        <Select
          id={id}
          aria-describedby={describedBy}
          value={value === null ? '' : String(value)}
          disabled={disabled || !guests.isSuccess}
          onChange={(event) => {
            onChange(event.target.value === '' ? null : Number(event.target.value))
          }}
        >
          <option value="">{guests.isLoading ? 'Loading guests…' : 'Choose a guest'}</option>
          {(guests.data ?? []).map((guest) => (
            <option key={guest.id} value={String(guest.id)}>
              {guest.description}
            </option>
          ))}
        </Select>
      )}
    </Field>
      {findable && (
        <Button size="sm" disabled={disabled} onClick={() => { setFinding(true) }}>
          Find or add guest
        </Button>
      )}
      {finding && (
        <GuestFinder
          selected={value}
          onClose={() => { setFinding(false) }}
          onChoose={(guestId) => {
            setFinding(false)
            onChange(guestId)
          }}
        />
      )}
    </div>
  )
}
