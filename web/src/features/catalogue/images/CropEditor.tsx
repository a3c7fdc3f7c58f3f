import { useContext, useEffect, useRef, useState, type KeyboardEvent, type PointerEvent } from 'react'
import { Minus, Plus, RotateCcw, RotateCw } from 'lucide-react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button, IconButton } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { TabPanel, Tabs } from '../../../kit/Tabs.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { coverScale, encodingOf, initialView, moved, paintPlan, Renditions, turned, zoomTo, ZoomRange, ZoomStep, type RenditionSpec, type View } from './cropGeometry.ts'
import { CropToolsContext } from './cropTools.ts'
import type { LoadedPicture, PictureLoader } from './pictureLoader.ts'
import type { Rendition } from './productImages.ts'
import { paintRendition } from './renditionPainter.ts'

export type RenditionFiles = Record<Rendition, Blob>

const KeyStep = 10
const KeySteps = new Map<string, [number, number]>([['ArrowLeft', [-KeyStep, 0]], ['ArrowRight', [KeyStep, 0]], ['ArrowUp', [0, -KeyStep]], ['ArrowDown', [0, KeyStep]]])

interface Props {
  // Null while the picture is still being fetched.
  file: File | null
  title: string
  // Rejects with the failure to show; the editor then stays open.
  onSave: (renditions: RenditionFiles) => Promise<void>
  onClose: () => void
}

type Views = Record<Rendition, View>

function usePicture(file: File | null, pictures: PictureLoader) {
  const [state, setState] = useState<{ file: File; picture: LoadedPicture | null; failed: boolean } | null>(null)
  useEffect(() => {
    if (file === null) return
    let current = true
    let loaded: LoadedPicture | null = null
    void pictures.load(file).then((picture) => {
      loaded = picture
      if (current) setState({ file, picture, failed: picture === null })
      else if (picture) pictures.release(picture)
    })
    return () => {
      current = false
      if (loaded) pictures.release(loaded)
    }
  }, [file, pictures])
  return state !== null && state.file === file ? state : null
}

function Stage({ spec, picture, view, degrees, onMove }: { spec: RenditionSpec; picture: LoadedPicture; view: View; degrees: number; onMove: (dx: number, dy: number) => void }) {
  const last = useRef<{ x: number; y: number } | null>(null)
  const down = (event: PointerEvent<HTMLDivElement>) => {
    event.currentTarget.setPointerCapture(event.pointerId)
    last.current = { x: event.clientX, y: event.clientY }
  }
  const move = (event: PointerEvent<HTMLDivElement>) => {
    if (last.current === null) return
    onMove(event.clientX - last.current.x, event.clientY - last.current.y)
    last.current = { x: event.clientX, y: event.clientY }
  }
  const up = () => {
    last.current = null
  }
  const key = (event: KeyboardEvent<HTMLDivElement>) => {
    const step = KeySteps.get(event.key)
    if (step === undefined) return
    event.preventDefault()
    onMove(...step)
  }
  return (
    <div
      className="crop-stage"
      style={{ width: spec.stage.width, height: spec.stage.height }}
      role="application"
      aria-label="Picture position"
      tabIndex={0}
      onPointerDown={down}
      onPointerMove={move}
      onPointerUp={up}
      onPointerCancel={up}
      onKeyDown={key}
    >
      <div className="crop-stage__turn" style={{ transform: `rotate(${String(degrees)}deg)` }}>
        <img src={picture.address} alt="" draggable={false} style={{ left: view.x, top: view.y, width: picture.width * view.scale, height: picture.height * view.scale }} />
      </div>
    </div>
  )
}

// "Crop Product Image": one picture cut into both renditions. Each keeps its
// own zoom and position; the rotation is shared.
export function CropEditor({ file, title, onSave, onClose }: Props) {
  const tools = useContext(CropToolsContext)
  const loaded = usePicture(file, tools.pictures)
  const picture = loaded?.picture ?? null
  const [tab, setTab] = useState<Rendition>('cloud')
  const [views, setViews] = useState<Views | null>(null)
  const [degrees, setDegrees] = useState(0)
  const [saving, setSaving] = useState(false)
  const [error, setError] = useState<string | null>(null)
  const [shownFor, setShownFor] = useState<LoadedPicture | null>(null)
  if (picture !== shownFor) {
    setShownFor(picture)
    setViews(picture ? { cloud: initialView(picture, Renditions[0].stage), ecommerce: initialView(picture, Renditions[1].stage) } : null)
    setDegrees(0)
    setTab('cloud')
    setError(null)
  }
  const change = (spec: RenditionSpec, next: (view: View) => View) => {
    setViews((current) => (current ? { ...current, [spec.rendition]: next(current[spec.rendition]) } : current))
  }

  const save = async () => {
    setError(null)
    if (file === null || picture === null || views === null) {
      setError('Image is not ready.')
      return
    }
    setSaving(true)
    try {
      const paint = (spec: RenditionSpec) => paintRendition(picture.source, paintPlan(views[spec.rendition], picture, spec, degrees), encodingOf(file.type), tools.makeCanvas)
      const [cloud, ecommerce] = await Promise.all(Renditions.map(paint))
      if (!cloud.ok || !ecommerce.ok) {
        setError(!cloud.ok ? cloud.error : !ecommerce.ok ? ecommerce.error : null)
        return
      }
      await onSave({ cloud: cloud.blob, ecommerce: ecommerce.blob })
    } catch (cause) {
      setError(describeError(cause))
    } finally {
      setSaving(false)
    }
  }

  return (
    <Modal
      open
      onClose={onClose}
      title={title}
      width="xl"
      closeOnBackdrop={false}
      closable={!saving}
      closeOnEscape={!saving}
      footer={
        <>
          <Button disabled={saving} onClick={onClose}>Cancel</Button>
          <Button variant="primary" busy={saving} busyText="Saving…" onClick={() => void save()}>Save</Button>
        </>
      }
    >
      {error && <Alert tone="danger">{error}</Alert>}
      {loaded === null && <p className="catalogue-sub">Loading picture…</p>}
      {loaded?.failed && !error && <Alert tone="danger">Image is not ready.</Alert>}
      {picture && views && (
        <Tabs value={tab} onChange={setTab} label="Renditions" items={Renditions.map((spec) => ({ value: spec.rendition, label: `${spec.label} (${String(spec.output.width)} × ${String(spec.output.height)})` }))}>
          {Renditions.map((spec) => {
            const view = views[spec.rendition]
            const cover = coverScale(picture, spec.stage)
            const zoom = (scale: number) => { change(spec, (current) => zoomTo(current, scale, picture, spec.stage)) }
            return (
              <TabPanel key={spec.rendition} value={spec.rendition}>
                <div className="crop-editor">
                  <Stage spec={spec} picture={picture} view={view} degrees={degrees} onMove={(dx, dy) => { change(spec, (current) => moved(current, dx, dy, picture, spec.stage)) }} />
                  <div className="crop-editor__controls">
                    <div className="crop-editor__control" role="group" aria-label="Zoom controls">
                      <span>Zoom</span>
                      <IconButton size="sm" label="Zoom out" icon={<Minus size={16} />} disabled={view.scale <= cover} onClick={() => { zoom(view.scale - ZoomStep) }} />
                      <input type="range" aria-label="Zoom" min={cover} max={cover * ZoomRange} step={0.01} value={view.scale} onChange={(event) => { zoom(Number(event.target.value)) }} />
                      <IconButton size="sm" label="Zoom in" icon={<Plus size={16} />} disabled={view.scale >= cover * ZoomRange} onClick={() => { zoom(view.scale + ZoomStep) }} />
                    </div>
                    <div className="crop-editor__control" role="group" aria-label="Rotation controls">
                      <span>Rotation</span>
                      <IconButton size="sm" label="Rotate left" icon={<RotateCcw size={16} />} onClick={() => { setDegrees(turned(degrees, -90)) }} />
                      <input type="range" aria-label="Rotation" min={0} max={359} step={1} value={degrees} onChange={(event) => { setDegrees(Number(event.target.value)) }} />
                      <IconButton size="sm" label="Rotate right" icon={<RotateCw size={16} />} onClick={() => { setDegrees(turned(degrees, 90)) }} />
                      <span className="catalogue-sub">{`${String(degrees)}°`}</span>
                    </div>
                    <p className="catalogue-sub">Drag the picture, or use the arrow keys, to choose what shows.</p>
                  </div>
                </div>
              </TabPanel>
            )
          })}
        </Tabs>
      )}
    </Modal>
  )
}
