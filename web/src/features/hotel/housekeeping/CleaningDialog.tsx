import { useState } from 'react'
import { Link } from 'react-router-dom'
import { Alert } from '../../../kit/Alert.tsx'
import { Field, Select } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import type { HousekeepingRoom, Lookups } from '../hotelReaders.ts'
import { cleaningScore } from './housekeepingRules.ts'

interface Props {
  room: HousekeepingRoom
  lookups: Lookups
  canConfigure: boolean
  busy: boolean
  error: string | null
  onClean: (body: { staffId: number; score: number; max: number }) => void
  onClose: () => void
}

// Completing a cleaning: who cleaned, which checklist items were done, and the confirmation that the room is ready.
export function CleaningDialog({ room, lookups, canConfigure, busy, error, onClean, onClose }: Props) {
  const items = lookups.cleaningChecklist
  const [ticked, setTicked] = useState(() => items.map(() => true))
  const [staffId, setStaffId] = useState(0)
  const [ready, setReady] = useState(false)
  const { score, max } = cleaningScore(ticked)
  return (
    <FormDialog
      open
      title={<>Complete cleaning · <bdi>{room.code}</bdi></>}
      busy={busy}
      error={error}
      submitLabel="Complete cleaning"
      submitDisabled={items.length === 0 || staffId === 0 || !ready}
      onClose={onClose}
      onSubmit={() => { onClean({ staffId, score, max }) }}
    >
      {items.length === 0 ? (
        <Alert tone="warning">
          No cleaning checklist is available. Configure it in Settings → Hotel, then return here to reload it.{' '}
          {canConfigure ? <Link to="/settings/hotel">Configure cleaning checklist</Link> : 'Ask an administrator to configure the cleaning checklist.'}
        </Alert>
      ) : (
        <>
          <Field label="Housekeeper">
            {({ id }) => (
              <Select id={id} value={String(staffId)} onChange={(event) => { setStaffId(Number(event.target.value)) }}>
                <option value="0">Choose a housekeeper</option>
                {lookups.housekeepers.map((staff) => (
                  <option key={staff.id} value={String(staff.id)}>
                    {staff.name}
                  </option>
                ))}
              </Select>
            )}
          </Field>
          <fieldset className="hotel-lines">
            <legend>Checklist</legend>
            {items.map((item, index) => (
              <Checkbox key={item} checked={ticked[index]} onChange={() => { setTicked(ticked.map((value, at) => (at === index ? !value : value))) }} label={<bdi>{item}</bdi>} />
            ))}
          </fieldset>
          <p>
            Cleaning score: {score} out of {max}
          </p>
          <Checkbox checked={ready} onChange={() => { setReady(!ready) }} label="I confirm cleaning is complete and the room is ready." />
        </>
      )}
    </FormDialog>
  )
}
