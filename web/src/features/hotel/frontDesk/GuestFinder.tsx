import { useState } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { RecordPicker } from '../../../kit/RecordPicker.tsx'
import { useGuests } from './frontDeskQueries.ts'
import { NewGuestDialog } from './NewGuestDialog.tsx'

interface Props {
  selected: number | null
  onChoose: (guestId: number) => void
  onClose: () => void
}

// Finds a guest among the business's customers by name or code, or adds one.
export function GuestFinder({ selected, onChoose, onClose }: Props) {
  const guests = useGuests()
  const [adding, setAdding] = useState(false)
  return (
    <Modal
      open
      onClose={onClose}
      title="Find or add a guest"
      width="md"
      footer={
        <>
          <Button onClick={onClose}>Cancel</Button>
          <Button variant="primary" onClick={() => { setAdding(true) }}>
            New guest
          </Button>
        </>
      }
    >
      <RecordPicker
        label="Guests"
        records={guests.data ?? []}
        keyOf={(guest) => guest.id}
        labelOf={(guest) => guest.description}
        selected={selected}
        placeholder="Search guests by name or code"
        emptyText={guests.isLoading ? 'Loading guests…' : 'No guest matches. Add a new guest instead.'}
        onPick={(guest) => { onChoose(guest.id) }}
      />
      {adding && <NewGuestDialog onClose={() => { setAdding(false) }} onAdded={onChoose} />}
    </Modal>
  )
}
