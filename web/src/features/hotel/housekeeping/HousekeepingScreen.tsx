import { useQuery, useQueryClient } from '@tanstack/react-query'
import { useState } from 'react'
import { Link } from 'react-router-dom'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select } from '../../../kit/Field.tsx'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { Table, TableHead } from '../../../kit/Table.tsx'
import { TabPanel, Tabs } from '../../../kit/Tabs.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { RoomStatus, roomStatusName, type HousekeepingRoom } from '../hotelReaders.ts'
import { HotelService, HotelWrites } from '../hotelService.ts'
import { HotelQueries } from '../hotelQueries.ts'
import { hotelKeys } from '../queryKeys.ts'
import { outcomeOf, recordedNotice, useWrite, type WriteOutcome } from '../../../shared/attemptKeys/index.ts'
import { ActionFailedText, LoadFailedText, type Notice } from '../usePageAction.ts'
import { CleaningDialog } from './CleaningDialog.tsx'
import { proposedStatus, StatusChoices } from './housekeepingRules.ts'
import '../hotel.css'

type Open = { room: HousekeepingRoom; what: 'clean' | 'status' } | null

const CleanedText = 'Cleaning recorded. Room is clean.'

// Rooms to clean, cleanings with their checklist, and every other status change.
export function HousekeepingScreen({ canConfigure }: { canConfigure: boolean }) {
  const client = useQueryClient()
  const key = hotelKeys.list('housekeeping')
  const rooms = useQuery(HotelQueries.housekeeping())
  const lookups = useQuery(HotelQueries.lookups())
  const reload = () => client.invalidateQueries({ queryKey: key })
  const clean = useWrite({ endpoint: HotelWrites.post, kind: 'hotel-cleaning', scope: 'room', send: ({ id, ...body }: { id: number; staffId: number; score: number; max: number }, signal) => HotelService.cleanRoom(id, body, signal), reload, failure: ActionFailedText })
  const status = useWrite({ endpoint: HotelWrites.post, kind: 'hotel-room-status', scope: 'room', send: ({ id, statusId }: { id: number; statusId: number }, signal) => HotelService.setRoomStatus(id, statusId, signal), reload, failure: ActionFailedText })
  const [tab, setTab] = useState<'dirty' | 'all'>('dirty')
  const [open, setOpen] = useState<Open>(null)
  const [statusId, setStatusId] = useState<number>(RoomStatus.dirty)
  const [notice, setNotice] = useState<Notice | null>(null)
  const [error, setError] = useState<string | null>(null)
  const busy = clean.busy || status.busy

  const settle = (outcome: WriteOutcome<unknown>, success: string): void => {
    if (outcome.kind === 'done') {
      setNotice({ tone: 'success', text: success })
      setOpen(null)
    } else if (outcome.kind === 'failed') setError(outcome.text)
  }
  // Only a cleaning makes a room clean: one that got no answer is read back
  // from the rooms, and a room now clean says it was recorded.
  const completeCleaning = async (body: { id: number; staffId: number; score: number; max: number }): Promise<void> => {
    const result = await clean.submit(body)
    const cleaned = result.kind === 'unanswered' && (await HotelService.getHousekeeping().catch(() => [])).some((room) => room.id === body.id && room.statusId === RoomStatus.clean)
    if (cleaned) settle({ kind: 'done', result: null }, recordedNotice(CleanedText))
    else settle(outcomeOf(result, ActionFailedText), CleanedText)
  }
  const show = (room: HousekeepingRoom, what: 'clean' | 'status'): void => {
    setError(null)
    setNotice(null)
    setStatusId(proposedStatus(room.statusId))
    setOpen({ room, what })
  }

  const table = (list: readonly HousekeepingRoom[]) => (
    <Table label="Rooms">
      <TableHead titles={['No', 'Code', 'Description', 'Status', '']} />
      <tbody>
        {list.map((room) => (
          <tr key={room.id}>
            <td>{room.no}</td>
            <td>{room.code}</td>
            <td>{room.description}</td>
            <td>{roomStatusName(room.statusId)}</td>
            <td className="hotel-actions">
              {room.statusId === RoomStatus.dirty && (
                <Button size="sm" variant="primary" disabled={busy} onClick={() => { show(room, 'clean') }}>
                  Complete cleaning
                </Button>
              )}
              <Button size="sm" disabled={busy} onClick={() => { show(room, 'status') }}>
                Change status
              </Button>
            </td>
          </tr>
        ))}
      </tbody>
    </Table>
  )

  const all = rooms.data ?? []
  return (
    <div className="hotel-page">
      <PageHeader title="Housekeeping" tools={canConfigure ? <Link to="/settings/hotel">Configure cleaning checklist</Link> : null} />
      <p className="hotel-note">Only completing cleaning releases a room as clean. Status changes do not check guests in or out.</p>
      {notice && <Alert tone={notice.tone}>{notice.text}</Alert>}
      {(rooms.isError || lookups.isError) && <Alert>{describeError(rooms.error ?? lookups.error, LoadFailedText)}</Alert>}
      <Tabs value={tab} onChange={setTab} label="Housekeeping" items={[{ value: 'dirty', label: 'Needs cleaning' }, { value: 'all', label: 'All rooms' }]}>
        <TabPanel value="dirty">{table(all.filter((room) => room.statusId === RoomStatus.dirty))}</TabPanel>
        <TabPanel value="all">{table(all)}</TabPanel>
      </Tabs>
      {open?.what === 'clean' && lookups.data && (
        <CleaningDialog
          room={open.room}
          lookups={lookups.data}
          canConfigure={canConfigure}
          busy={busy}
          error={error}
          onClean={(body) => void completeCleaning({ id: open.room.id, ...body })}
          onClose={() => { setOpen(null) }}
        />
      )}
      {open?.what === 'status' && (
        <FormDialog
          open
          title={<>Change status · <bdi>{open.room.code}</bdi></>}
          busy={busy}
          error={error}
          submitLabel="Change status"
          onClose={() => { setOpen(null) }}
          onSubmit={() => void status.run({ id: open.room.id, statusId }).then((outcome) => { settle(outcome, 'Room status updated.') })}
        >
          <Field label="Status">
            {({ id }) => (
              <Select id={id} value={String(statusId)} onChange={(event) => { setStatusId(Number(event.target.value)) }}>
                {StatusChoices.map((choice) => (
                  <option key={choice} value={String(choice)}>
                    {roomStatusName(choice)}
                  </option>
                ))}
              </Select>
            )}
          </Field>
        </FormDialog>
      )}
    </div>
  )
}
