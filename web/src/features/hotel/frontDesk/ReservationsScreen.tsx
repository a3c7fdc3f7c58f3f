import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { TabPanel, Tabs } from '../../../kit/Tabs.tsx'
import { NewReservation } from './NewReservation.tsx'
import type { FrontDeskTabName } from './tabs/frontDeskTab.ts'
import { FrontDeskTabs } from './tabs/tabRegistry.ts'
import '../hotel.css'

interface Props {
  canUpdateIdentification: boolean
}

// The front desk: interests, previews, reservations and check-in; the tabs give way while a reservation is made.
export function ReservationsScreen({ canUpdateIdentification }: Props) {
  const [tab, setTab] = useState<FrontDeskTabName>('interests')
  const [reserving, setReserving] = useState(false)
  const [notice, setNotice] = useState<string | null>(null)
  const startReservation = (): void => {
    setNotice(null)
    setReserving(true)
  }
  return (
    <div className="hotel-page">
      <PageHeader
        title="Reservations"
        subtitle="Booking interests, availability, paid reservations and check-in"
        tools={
          reserving ? null : (
            <Button variant="primary" onClick={startReservation}>
              New reservation
            </Button>
          )
        }
      />
      {notice && <Alert tone="success">{notice}</Alert>}
      {reserving ? (
        <NewReservation
          onDone={(message) => {
            setNotice(message)
            setReserving(false)
            setTab('reservations')
          }}
          onLeave={() => { setReserving(false) }}
        />
      ) : (
        <Tabs value={tab} onChange={setTab} label="Front desk" items={FrontDeskTabs.map((entry) => ({ value: entry.id, label: entry.title }))}>
          {FrontDeskTabs.map((entry) => (
            <TabPanel key={entry.id} value={entry.id}>
              <entry.Body canUpdateIdentification={canUpdateIdentification} startReservation={startReservation} />
            </TabPanel>
          ))}
        </Tabs>
      )}
    </div>
  )
}
