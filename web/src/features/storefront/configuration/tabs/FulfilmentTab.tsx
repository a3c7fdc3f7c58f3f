import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../../../kit/Alert.tsx'
import { LoadedDocumentGate } from '../../../../kit/LoadedDocumentGate.tsx'
import { loadedDocumentOf } from '../../../../kit/loadedDocument.ts'
import { showToast } from '../../../../kit/toastStore.ts'
import { storefrontLogisticsKeys } from '../../queryKeys.ts'
import { withFields, type FulfilmentPreference } from '../configDocument.ts'
import { ConfigDocumentKey, ConfigurationQueries } from '../configurationQueries.ts'
import { ConfigurationService, type OutletWithStores } from '../configurationService.ts'
import { Group, SaveButton } from '../formParts.tsx'
import { DeliveryMethods } from '../fulfilment/DeliveryMethods.tsx'
import { DeliveryRegions } from '../fulfilment/DeliveryRegions.tsx'
import { FulfilmentPriority } from '../fulfilment/FulfilmentPriority.tsx'
import { OutletAddresses } from '../fulfilment/OutletAddresses.tsx'
import { PickupLocations } from '../fulfilment/PickupLocations.tsx'
import { defaultLogistics, logisticsProblem, logisticsToSave, type BrisklaneLogistics, type DoorstepRegion, type ParkRegion } from '../logisticsDocument.ts'
import { TextField, Field, Select } from '../../../../kit/Field.tsx'
import type { StorefrontTabProps } from './storefrontTab.ts'

const blankDoorstep = (): DoorstepRegion => ({ name: '', cost: 0, note: '', serviceProvider: null, dispatchOutletId: 0, areas: [] })
const blankPark = (): ParkRegion => ({ name: '', cost: 0, note: '', serviceProvider: null, deliveryState: '', originatingAddress: '', dispatchState: '', originatingLatitude: null, originatingLongitude: null, areas: [] })

function LogisticsEditor({ initial, outlets, props }: { initial: BrisklaneLogistics; outlets: readonly OutletWithStores[]; props: StorefrontTabProps }) {
  const client = useQueryClient()
  const [logistics, setLogistics] = useState(initial)
  const [preferences, setPreferences] = useState<FulfilmentPreference[]>(props.document.fulfillmentPreferences)
  const [busy, setBusy] = useState(false)
  const [problem, setProblem] = useState<string | null>(null)
  const edit = (change: Partial<BrisklaneLogistics>) => { setLogistics((current) => ({ ...current, ...change })) }
  const offered = logistics.availableOutlets.length > 0 ? logistics.availableOutlets : outlets
  const save = async () => {
    const reason = logisticsProblem(logistics)
    setProblem(reason)
    if (reason !== null) return
    setBusy(true)
    try {
      try {
        await ConfigurationService.saveLogistics(logisticsToSave(logistics))
      } catch {
        showToast('Failed to save logistics settings', 'error')
        return
      }
      const merged = withFields(props.document, { fulfillmentPreferences: preferences })
      try {
        await ConfigurationService.saveConfig(merged)
      } catch {
        showToast('Logistics saved, but fulfilment preferences failed to save', 'warning')
        return
      }
      client.setQueryData(ConfigDocumentKey, merged)
      showToast('Logistics settings saved', 'success')
      void client.invalidateQueries({ queryKey: storefrontLogisticsKeys.all })
    } finally {
      setBusy(false)
    }
  }
  return (
    <div className="sf-tab">
      <DeliveryMethods logistics={logistics} edit={edit} />
      <PickupLocations locations={logistics.pickupLocations} outlets={offered} onChange={(pickupLocations) => { edit({ pickupLocations }) }} />
      <DeliveryRegions
        title="Doorstep delivery regions"
        regions={logistics.doorstepRegions}
        blank={blankDoorstep}
        onChange={(doorstepRegions) => { edit({ doorstepRegions }) }}
        extra={(region, change) => (
          <Field label="Dispatched from">
            {({ id }) => (
              <Select id={id} value={String(region.dispatchOutletId)} onChange={(event) => { change({ dispatchOutletId: Number(event.target.value) }) }}>
                <option value="0">The outlet the customer shops through</option>
                {offered.map((outlet) => <option key={outlet.id} value={outlet.id}>{outlet.name}</option>)}
              </Select>
            )}
          </Field>
        )}
      />
      <DeliveryRegions
        title="Park delivery regions"
        regions={logistics.regions}
        blank={blankPark}
        onChange={(regions) => { edit({ regions }) }}
        extra={(region, change) => (
          <>
            <TextField label="Delivery state" value={region.deliveryState} onChange={(event) => { change({ deliveryState: event.target.value }) }} />
            <TextField label="Dispatch state" value={region.dispatchState} onChange={(event) => { change({ dispatchState: event.target.value }) }} />
            <TextField label="Originating address" value={region.originatingAddress} onChange={(event) => { change({ originatingAddress: event.target.value }) }} />
            <TextField label="Origin latitude" inputMode="decimal" value={String(region.originatingLatitude ?? '')} onChange={(event) => { change({ originatingLatitude: event.target.value }) }} />
            <TextField label="Origin longitude" inputMode="decimal" value={String(region.originatingLongitude ?? '')} onChange={(event) => { change({ originatingLongitude: event.target.value }) }} />
          </>
        )}
      />
      <OutletAddresses outlets={offered} addresses={logistics.outletAddresses} onChange={(outletAddresses) => { edit({ outletAddresses }) }} />
      <FulfilmentPriority outlets={outlets} preferences={preferences} onChange={setPreferences} />
      {problem !== null && <Alert>{problem}</Alert>}
      <SaveButton busy={busy || props.saving} onClick={() => void save()} />
    </div>
  )
}

// The delivery set-up is its own document: saved only from what loaded, like the configuration.
export function FulfilmentTab(props: StorefrontTabProps) {
  const logistics = useQuery(ConfigurationQueries.logistics())
  const outlets = useQuery(ConfigurationQueries.outlets())
  return (
    <LoadedDocumentGate
      document={loadedDocumentOf(logistics, defaultLogistics)}
      failure="Could not load the delivery settings. Nothing can be saved until they load."
      retry={() => void logistics.refetch()}
      retryLabel="Reload settings"
    >
      {(document) => (
        <>
          {outlets.isError && <Group title="Outlets"><Alert tone="warning">The outlets and their stores could not be loaded.</Alert></Group>}
          <LogisticsEditor key={logistics.dataUpdatedAt} initial={document} outlets={outlets.data ?? []} props={props} />
        </>
      )}
    </LoadedDocumentGate>
  )
}
