import { useState } from 'react'
import { useQuery, useQueryClient } from '@tanstack/react-query'
import { RefreshCw } from 'lucide-react'
import { Button } from '../../../kit/Button.tsx'
import { LoadedDocumentGate } from '../../../kit/LoadedDocumentGate.tsx'
import { loadedDocumentOf } from '../../../kit/loadedDocument.ts'
import { PageHeader } from '../../../kit/PageHeader.tsx'
import { TabPanel, Tabs } from '../../../kit/Tabs.tsx'
import { storefrontConfigKeys, storefrontFilterKeys, storefrontLogisticsKeys, storefrontOutletKeys } from '../queryKeys.ts'
import { defaultConfig, type BrisklaneConfig } from './configDocument.ts'
import { ConfigurationQueries } from './configurationQueries.ts'
import type { StorefrontTab, StorefrontTabId } from './tabs/storefrontTab.ts'
import { StorefrontTabs } from './tabs/tabRegistry.ts'
import { useConfigSave } from './useConfigSave.ts'
import './configuration.css'

const LoadFailed = 'Could not load the storefront settings. Nothing can be saved until they load.'

function DocumentTab({ tab, document, stamp }: { tab: Extract<StorefrontTab, { kind: 'document' }>; document: BrisklaneConfig; stamp: number }) {
  const { save, saving } = useConfigSave(document)
  // A reload starts the tab again from what the service holds.
  return <tab.Body key={stamp} document={document} save={save} saving={saving} />
}

// The storefront's configuration, tab by tab; every save goes back whole,
// so nothing may be saved until the document has loaded.
export function StorefrontSettingsScreen() {
  const client = useQueryClient()
  const [open, setOpen] = useState<StorefrontTabId>('url')
  const [reloads, setReloads] = useState(0)
  const load = useQuery(ConfigurationQueries.config())
  const document = loadedDocumentOf(load, defaultConfig)
  const reload = () => {
    setReloads((count) => count + 1)
    for (const family of [storefrontConfigKeys, storefrontLogisticsKeys, storefrontOutletKeys, storefrontFilterKeys]) void client.invalidateQueries({ queryKey: family.all })
  }
  return (
    <div className="sf-page">
      <PageHeader
        title="Brisklane Storefront"
        subtitle="What your online storefront shows and how it takes orders"
        tools={document.state === 'failed' ? undefined : <Button icon={<RefreshCw size={16} />} busy={load.isFetching} busyText="Reloading…" onClick={reload}>Reload settings</Button>}
      />
      <Tabs value={open} onChange={setOpen} label="Storefront settings" items={StorefrontTabs.map((tab) => ({ value: tab.id, label: tab.title }))}>
        {StorefrontTabs.map((tab) => (
          <TabPanel key={tab.id} value={tab.id}>
            {open === tab.id && (tab.kind === 'own' ? <tab.Body key={reloads} /> : (
              <LoadedDocumentGate document={document} failure={LoadFailed} retry={reload} retryLabel="Reload settings" loading="Loading storefront settings…">
                {(loaded) => <DocumentTab tab={tab} document={loaded} stamp={load.dataUpdatedAt + reloads} />}
              </LoadedDocumentGate>
            ))}
          </TabPanel>
        ))}
      </Tabs>
    </div>
  )
}
